#include "THelpViewer.h"

#include "TChmFile.h"
#include "THelpBrowser.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

THelpViewer* THelpViewer::instance_ = nullptr;

THelpViewer& THelpViewer::Instance()
{
    if (!instance_) {
        instance_ = new THelpViewer;
        // Top-level widgets outlive nothing on their own: delete the window
        // while the QApplication still stands.
        qAddPostRoutine(&THelpViewer::destroyInstance);
    }
    return *instance_;
}

bool THelpViewer::Exists()
{
    return instance_ != nullptr;
}

void THelpViewer::destroyInstance()
{
    delete instance_;
    instance_ = nullptr;
}

THelpViewer::THelpViewer() : QWidget(nullptr, Qt::Window)
{
    setObjectName("HelpViewer");
    back_ = new QPushButton(tr("Back"), this);
    back_->setObjectName("Back");
    forward_ = new QPushButton(tr("Forward"), this);
    forward_->setObjectName("Forward");
    contents_ = new QPushButton(tr("Contents"), this);
    contents_->setObjectName("Contents");
    browser_ = new THelpBrowser(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    back_->setEnabled(false);
    forward_->setEnabled(false);
    contents_->setEnabled(false);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &QPushButton::clicked, this, &THelpViewer::ShowContents);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &THelpViewer::updateTitle);

    resize(680, 560);
    setWindowTitle(tr("Help"));
}

THelpViewer::~THelpViewer() = default;

QUrl THelpViewer::TopicUrl(const std::string& path)
{
    QUrl url;
    url.setScheme(THelpBrowser::TopicScheme);
    url.setPath(QString::fromStdString(path));
    return url;
}

void THelpViewer::ShowContext(const std::string& chmFile, std::int32_t context)
{
    show();
    raise();
    activateWindow();
    const QString name = QFileInfo(QString::fromStdString(chmFile)).fileName();
    if (!openFile(chmFile)) {
        showMessage(tr("Help file not found"),
                    tr("The help file %1 could not be opened.").arg(name),
                    QString::fromStdString(chmFile));
        return;
    }
    const auto topic = file_->TopicOfContext(context);
    if (!topic) {
        showMessage(tr("Help topic not found"),
                    tr("No help topic is mapped to context %1.").arg(context),
                    QString::fromStdString(chmFile));
        return;
    }
    showTopic(*topic);
}

void THelpViewer::ShowContents()
{
    if (!file_)
        return;
    if (const auto topic = file_->TopicOfContext(0))
        showTopic(*topic);
}

// The file is opened anew at every request, so a file rebuilt or put in place
// meanwhile is the one shown.
bool THelpViewer::openFile(const std::string& chmFile)
{
    const bool sameFile = file_ && file_->FileName() == chmFile;
    auto file = std::make_unique<TChmFile>(chmFile);
    if (!file->IsOpen())
        file.reset();
    // The history names topics of one file only.
    if (!sameFile || !file)
        browser_->clearHistory();
    file_ = std::move(file);
    browser_->SetFile(file_.get());
    contents_->setEnabled(file_ != nullptr);
    return file_ != nullptr;
}

void THelpViewer::showTopic(const std::string& path)
{
    const QUrl url = TopicUrl(path);
    if (browser_->source() == url)
        browser_->reload();
    else
        browser_->setSource(url);
    updateTitle();
}

void THelpViewer::showMessage(const QString& title, const QString& text, const QString& detail)
{
    const int number = ++messageCount_;
    browser_->SetMessage(number, QStringLiteral("<html><head><title>%1</title></head><body>"
                                                "<h3>%2</h3><p><small>%3</small></p></body></html>")
                                     .arg(title.toHtmlEscaped(), text.toHtmlEscaped(),
                                          detail.toHtmlEscaped()));
    QUrl url;
    url.setScheme(THelpBrowser::MessageScheme);
    url.setPath(QString::number(number));
    browser_->setSource(url);
    updateTitle();
}

void THelpViewer::updateTitle()
{
    const QString title = browser_->documentTitle().trimmed();
    setWindowTitle(title.isEmpty() ? tr("Help") : title);
}

QString THelpViewer::TopicPath() const
{
    const QUrl url = browser_->source();
    return url.scheme() == THelpBrowser::TopicScheme ? url.path() : QString();
}

QString THelpViewer::TopicTitle() const
{
    return browser_->documentTitle();
}

QString THelpViewer::PlainText() const
{
    return browser_->toPlainText();
}
