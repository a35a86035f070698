#include "THelpBrowser.h"

#include "TApplication.h"
#include "TChmFile.h"

#include <QTextDocument>

THelpBrowser::THelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // Links are followed here so that a link leaving the help file goes to
    // the desktop's browser instead of an empty page.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &THelpBrowser::followLink);
}

void THelpBrowser::followLink(const QUrl& link)
{
    const QUrl url = link.isRelative() ? source().resolved(link) : link;
    if (url.scheme() == TopicScheme || url.scheme() == MessageScheme)
        setSource(url);
    else if (Application)
        Application->Services().OpenUrl(url.toString().toStdString());
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name)
{
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() == MessageScheme) {
        const auto found = messages_.find(url.path().toInt());
        return found == messages_.end() ? QVariant() : QVariant(found->second);
    }
    if (url.scheme() != TopicScheme || !file_)
        return {};
    const auto path = file_->Locate(url.path().toStdString());
    if (!path)
        return {};
    const auto data = file_->Read(*path);
    if (!data)
        return {};
    const QByteArray bytes(data->data(), static_cast<qsizetype>(data->size()));
    if (type == QTextDocument::StyleSheetResource)
        return QString::fromUtf8(bytes);
    return bytes;
}
