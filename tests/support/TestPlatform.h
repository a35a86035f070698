#pragma once
#include "ScriptedPlatform.h"

// The scripted platform of the running test (new for every test).
ScriptedPlatform& TestPlatform();
