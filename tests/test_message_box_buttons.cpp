#include "controls.h"
#include "program.h"
#include "qttranslation.h"
#include "support.h"
#include "window.h"

#include <QAbstractButton>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

using cases::PrintTo;

struct ButtonTextCase {
    const char *name;
    const char *locale;
    const char *yes;
    const char *no;
    const char *ok;
};

class MessageBoxButtonTextTest : public ::testing::TestWithParam<ButtonTextCase> {};

// The exit question and the thank-you box label their standard buttons in the user's language,
// with Qt's own texts; the No button's mnemonic N answers the question with No in each of them.
TEST_P(MessageBoxButtonTextTest, StandardButtonsSpeakTheUsersLanguage)
{
    const ButtonTextCase &row = GetParam();
    const auto translation = installQtTranslation(QLocale(QString::fromLatin1(row.locale)));
    auto program = startProgram();
    bool ended = false;
    program->setEndHandler([&] { ended = true; });

    // The texts of each box's Yes, No and OK buttons, those it has.
    std::vector<QStringList> texts;
    MessageBoxAnswerer answerer({PressN, QMessageBox::Ok});
    answerer.setInspector([&](QMessageBox &box) {
        QStringList shown;
        for (const auto standard : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok})
            if (const QAbstractButton *button = box.button(standard))
                shown << button->text();
        texts.push_back(shown);
    });
    program->window(QString::fromUtf8(Program::StartWindow))
        .control<CommandButton>(QStringLiteral("Command2"))
        .click();

    ASSERT_TRUE(answerer.allAnswered());
    ASSERT_EQ(answerer.seen().size(), 2u);
    EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("要離開?"));
    EXPECT_EQ(answerer.seen()[1].text, QStringLiteral("感謝您~請繼續參考")) << "N answers No";
    EXPECT_FALSE(ended);
    EXPECT_EQ(texts[0], QStringList({QString::fromUtf8(row.yes), QString::fromUtf8(row.no)}));
    EXPECT_EQ(texts[1], QStringList({QString::fromUtf8(row.ok)}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Locales, MessageBoxButtonTextTest,
    ::testing::Values(
        ButtonTextCase{"TraditionalChineseTaiwan", "zh_TW", "是(&Y)", "否(&N)", "確定"},
        // Qt has no file of its own for Hong Kong and Macau: they take Taiwan's.
        ButtonTextCase{"TraditionalChineseHongKong", "zh_HK", "是(&Y)", "否(&N)", "確定"},
        ButtonTextCase{"TraditionalChineseMacau", "zh_MO", "是(&Y)", "否(&N)", "確定"},
        ButtonTextCase{"Japanese", "ja_JP", "はい(&Y)", "いいえ(&N)", "OK"},
        ButtonTextCase{"German", "de_DE", "&Ja", "&Nein", "OK"},
        ButtonTextCase{"AmericanEnglish", "en_US", "&Yes", "&No", "OK"},
        ButtonTextCase{"C", "C", "&Yes", "&No", "OK"},
        // Qt has no Greek texts: the buttons stay English.
        ButtonTextCase{"Greek", "el_GR", "&Yes", "&No", "OK"}),
    cases::ByName());
// clang-format on

} // namespace
