#include "HtmlHelp.h"

#include "TApplication.h"
#include "THelpViewer.h"

#include <QDir>
#include <QFileInfo>

std::string HelpFilePath(const std::string& helpFile)
{
    if (helpFile.empty() || helpFile.find_first_of("/\\") != std::string::npos || !Application)
        return helpFile;
    const QDir dir = QFileInfo(QString::fromStdString(Application->ExeName())).absoluteDir();
    const QString name = QString::fromStdString(helpFile);
    if (!dir.exists(name)) {
        const QStringList found = dir.entryList({name}, QDir::Files);
        if (!found.isEmpty())
            return dir.filePath(found.front()).toStdString();
    }
    return dir.filePath(name).toStdString();
}

void HtmlHelpA(std::intptr_t, const std::string& helpFile, unsigned command, std::int32_t data)
{
    if (command != HH_HELP_CONTEXT)
        return;
    try {
        THelpViewer::Instance().ShowContext(HelpFilePath(helpFile), data);
    }
    catch (...) {
        // The caller goes on whatever became of the help request.
    }
}
