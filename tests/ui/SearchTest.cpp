// The wavenumber search and the class listing of the main window.
#include "MainWindowFixture.h"
#include "TLMDButton.h"
#include "TLMDComboBox.h"
#include "TLMDListBox.h"
#include "TLabel.h"
#include "TLMDSpinEdit.h"

#include <string>
#include <vector>

namespace {

class SearchTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MakeProgramDir(std::string(kBandSchema) +
                       BandRow(1, "Alkanes", "R-CH2-R", 750, 700) +     // Lo at 700
                       BandRow(2, "Alkanes", "R-CH3", 700, 650) +       // Hi at 700
                       BandRow(3, "Alkenes", "C=C", 690, 710) +         // Lo above Hi
                       BandRow(4, "Alkenes", "=C-H", 720, 680) +        // hidden below
                       BandRow(5, "Misc.", "R-C#N", 2260, 2240) +
                       BandRow(6, "Al'kyl", "R-X", 800, 600) +
                       BandRow(7, "Alkanes ", "R-H", 3000, 2850) +
                       BandRow(8, "Ketones", "R-CO-R", 4000, 3990) +
                       "UPDATE IR SET Show = 0 WHERE ID = 4;");
        CreateWindow();
        // The new session of the start-up showed every record again.
        Exec("UPDATE IR SET Show = 0 WHERE ID = 4;");
    }

    std::vector<std::string> ListedIDs() const { return form->IDs1; }
};

TEST_F(SearchTest, ListsEveryVisibleBandHoldingTheWavenumberBothEndsIncluded)
{
    form->Invoer->SetText("700");
    form->SearchBtnClick(form->SearchBtn.get());

    EXPECT_EQ(ListedIDs(), (std::vector<std::string>{"1", "2", "6"}));
    ASSERT_EQ(form->Lijst1->Count(), 3);
    EXPECT_EQ(form->Lijst1->Item(0), "Alkanes;R-CH2-R;750  ;700  ;   ;  ;s;stretch 1");
    EXPECT_TRUE(form->LogHeaderPending);
    EXPECT_FALSE(form->ClassMode);
    EXPECT_FALSE(form->RelatedMode);
    EXPECT_TRUE(form->Graphicalrepresentation1->Enabled());

    // The same search again gives the same rows in the same order.
    form->SearchBtnClick(nullptr);
    EXPECT_EQ(ListedIDs(), (std::vector<std::string>{"1", "2", "6"}));
}

TEST_F(SearchTest, TextThatIsNoWholeNumberSendsNothingButSetsTheModes)
{
    form->ClassesBoxChange(nullptr);
    ASSERT_GT(form->Lijst1->Count(), 0);
    const int helpBefore = form->HelpCtx = 31;
    form->Invoer->SetText("1715 OR 1=1");
    TestPlatform().ExpectMessage("'1715 OR 1=1' is not a valid integer value");

    form->SearchBtnClick(nullptr);

    EXPECT_EQ(form->Lijst1->Count(), 0);
    EXPECT_TRUE(form->IDs1.empty());
    EXPECT_TRUE(form->LogHeaderPending);
    EXPECT_FALSE(form->ClassMode);
    EXPECT_TRUE(form->Graphicalrepresentation1->Enabled());
    EXPECT_EQ(form->HelpCtx, helpBefore);
    EXPECT_EQ(TestPlatform().Messages.back().Caption, "Zelvo Quorvan Infrared Application");
    EXPECT_EQ(QueryInt("SELECT COUNT(*) FROM IR"), 8);
}

TEST_F(SearchTest, ClassTextsAreComparedExactly)
{
    const struct {
        const char* text;
        std::vector<std::string> ids;
    } cases[] = {
        {"All classes", {"1", "2", "3", "5", "6", "7", "8"}},
        {"Miscellaneous", {"5"}},
        {"Misc.", {"5"}},
        {"miscellaneous", {}},
        {"All classes ", {}},
        {"Alkanes", {"1", "2"}},
        {"Alkanes ", {"7"}},
        {"Al'kyl", {"6"}},
        {"alkanes", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        form->ClassesBox->SetText(c.text);
        form->ClassesBoxChange(nullptr);
        EXPECT_EQ(ListedIDs(), c.ids) << "class text \"" << c.text << "\"";
        EXPECT_TRUE(form->ClassMode);
        EXPECT_FALSE(form->RelatedMode);
        EXPECT_FALSE(form->LogHeaderPending);
        EXPECT_EQ(form->HelpCtx, 27);
    }
    // The box goes on showing what the user chose.
    form->ClassesBox->SetText("Miscellaneous");
    form->ClassesBoxChange(nullptr);
    EXPECT_EQ(form->ClassesBox->Text(), "Miscellaneous");
}

TEST_F(SearchTest, ListingsLeaveTheLowerListAndItsCaption)
{
    form->Lijst2->Add("Ketones;R-CO-R;1725  ;1705  ;1715  ;  ;s;C=O stretch");
    form->IDs2.push_back("8");
    const std::string caption = form->Label1->Caption();
    form->SearchBtnClick(nullptr);
    form->ClassesBoxChange(nullptr);
    EXPECT_EQ(form->Lijst2->Count(), 1);
    EXPECT_EQ(form->IDs2, std::vector<std::string>{"8"});
    EXPECT_EQ(form->Label1->Caption(), caption);
}

TEST_F(SearchTest, CompactionReportsSuccessOnlyWhenItWorked)
{
    TestPlatform().ExpectMessage("Database is cleaned and compressed.");
    form->VacuumDatabase->Click();
    EXPECT_EQ(TestPlatform().Messages.size(), 1u);

    std::filesystem::remove(dir / "IR.db3");
    std::filesystem::create_directory(dir / "IR.db3");
    TestPlatform().ExpectMessage("SQLite Error 14 - unable to open database file");
    form->VacuumDatabase->Click();
    EXPECT_EQ(TestPlatform().Messages.size(), 2u);
}

} // namespace
