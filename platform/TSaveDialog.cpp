#include "TSaveDialog.h"

#include "TApplication.h"

bool TSaveDialog::Execute()
{
    TSaveRequest request;
    request.FileName = FileName;
    request.InitialDir = InitialDir;
    request.Filter = Filter;
    request.DefaultExt = DefaultExt.substr(0, 3);
    const auto chosen = Application->Services().SaveDialog(request);
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}
