/*
 * Checks, on widgets that are built but never shown, that Qt's standard buttons and choosers and
 * the program's date dialog speak Japanese.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "desktop/DateDialog.h"

// The test programs set up Qt's texts as the program does.

TEST(JapaneseTexts, StandardButtonsSpeakJapanese) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("ヴェルタの終了確認"),
                    QStringLiteral("ヴェルタを終了しますか？"), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
}

TEST(JapaneseTexts, ChoosersSpeakJapanese) {
    QColorDialog colors;
    colors.setOption(QColorDialog::DontUseNativeDialog);
    EXPECT_EQ(colors.windowTitle(), QStringLiteral("色を選択"));
    QFileDialog files;
    // Qt's own dialog is needed here: a native one would not offer its labels as QLabel children
    // to search.
    files.setOption(QFileDialog::DontUseNativeDialog);
    QStringList labels;
    for (const QLabel* label : files.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("ファイル名(&N):")))
        << labels.join(u'|').toStdString();
}

TEST(JapaneseTexts, TheDateDialogNamesMonthsInJapanese) {
    DateDialog dialog(nullptr);
    // Qt counts months from January as 1 and weekdays from Monday as 1, so 4 must give April and 1
    // Monday.
    EXPECT_EQ(dialog.Calendar().locale().monthName(4), QStringLiteral("4月"));
    EXPECT_EQ(dialog.Calendar().locale().dayName(1, QLocale::ShortFormat), QStringLiteral("月"));
}
