#pragma once
// The save-file dialog as the forms use it: Execute() runs it modally through
// the platform services and, when a file is chosen, keeps its full name in
// FileName, which the next Execute() offers again.

#include "TObject.h"

#include <string>

class TSaveDialog : public TObject {
  public:
    std::string FileName;
    std::string Filter; // "Text Files|*.txt"
    // "TXT|Text Files": the dialog uses the first three characters.
    std::string DefaultExt;
    std::string InitialDir;

    bool Execute();
};
