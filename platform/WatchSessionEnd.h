#pragma once

#include <functional>

class QObject;

// Calls onEnd when the desktop's session manager ends the session (logout,
// shutdown). Its final message reaches the application as a quit request,
// upon which Qt closes every window; onEnd runs before those close events.
// The program's own exits end through Terminate, and Qt's quit after the
// last window has closed comes when the main window's close is over.
// The watch is owned by the application; deleting it ends the watch.
QObject* WatchSessionEnd(std::function<void()> onEnd);
