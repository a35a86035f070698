#pragma once
// The help window's page: a text browser whose every resource (topics, style
// sheets, pictures) comes out of the open .chm file. Topics have URLs
// "chm:/path"; the window's own messages have URLs "helpmsg:N".

#include <QString>
#include <QTextBrowser>

#include <map>

class TChmFile;

class THelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    static constexpr const char* TopicScheme = "chm";
    static constexpr const char* MessageScheme = "helpmsg";

    explicit THelpBrowser(QWidget* parent = nullptr);

    void SetFile(const TChmFile* file) { file_ = file; }
    // Keeps a message page; its URL is "helpmsg:number".
    void SetMessage(int number, const QString& html) { messages_[number] = html; }

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void followLink(const QUrl& link);

    const TChmFile* file_ = nullptr;
    std::map<int, QString> messages_;
};
