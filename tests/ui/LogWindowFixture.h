#pragma once
// A main window over three bands, with an application object of its own so
// that an exit's terminate request is seen by this test alone.

#include "MainWindowFixture.h"
#include "SessionLine.h"
#include "TApplication.h"
#include "TMemo.h"

#include <QFileDialog>
#include <QLocale>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

class LogWindowFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        shared_ = Application;
        own_ = std::make_unique<TApplication>(TestPlatform());
        own_->Title = shared_->Title;
        Application = own_.get();
        MakeProgramDir(std::string(kBandSchema) +
                       BandRow(1, "Ketones", "C=O ketone", 1725, 1705) +
                       BandRow(2, "Aldehydes", "C=O aldehyde", 1740, 1720) +
                       BandRow(3, "Alkanes", "C-H", 2960, 2850));
        CreateWindow();
        Application->MainForm = form.get();
    }

    void TearDown() override
    {
        form.reset();
        Application = shared_;
        own_.reset();
        MainWindowFixture::TearDown();
    }

    std::string LogCopyPath() const { return (dir / "IR_log.txt").string(); }

    // The session line for the scripted clock.
    static std::string ExpectedSessionLine()
    {
        return SessionLine(TestPlatform().Date, TestPlatform().Time, QLocale());
    }

    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteFile(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    // The log's lines; each must end with CR LF.
    std::vector<std::string> LogLines() const
    {
        const std::string text = form->Log->Text();
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            EXPECT_NE(end, std::string::npos) << "last line without CR LF in \"" << text << "\"";
            if (end == std::string::npos)
                break;
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    long long ShownRecords() { return QueryInt("SELECT COUNT(*) FROM IR WHERE Show = 1"); }

private:
    TApplication* shared_ = nullptr;
    std::unique_ptr<TApplication> own_;
};
