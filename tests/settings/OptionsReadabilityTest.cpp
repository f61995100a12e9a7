/*
 * Opens the options dialog with real fonts and measures it as laid out. The fixture sets options
 * and shows the dialog; checkFrontPage then walks the dialog's widgets, works out what each
 * caption or box needs and compares that with the widget's size and with the frames around it. A
 * page has to be brought to the front before it is checked, because hidden pages are skipped. Two
 * further tests compare button faces with option colours and check how captions are broken into
 * lines.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "StartedProgram.h"
#include "desktop/WrappingButton.h"
#include "host/BgrColor.h"
#include "settings/OptionsDialog.h"
#include "settings/pages/DigitPage.h"
#include "settings/pages/PanelPage.h"
#include "settings/pages/SoundPage.h"
#include "settings/pages/StopNamePage.h"
#include "settings/pages/TicketPage.h"

namespace {

// What a widget's text needs to be read whole: word-wrapped captions wrap, others fit a line.
QSize textNeeds(const QWidget& widget, const QString& text, int flags) {
    const QFontMetrics metrics = widget.fontMetrics();
    // A wrapped text is measured at the widget's present width, so a narrower widget needs more
    // height; the result holds only once the layout has settled. Other texts get a width too large
    // to limit them.
    const int width = flags & Qt::TextWordWrap ? widget.contentsRect().width() : 100000;
    return metrics.boundingRect(QRect(0, 0, width, 100000), flags, text).size();
}

std::string nameOf(const QWidget& widget, const QString& text) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(widget.metaObject()->className()), text)
        .toStdString();
}

// The dialog as the operator sees it at its own size, with every frame that can be shown shown.
class OptionsReadability : public StartedProgram {
  protected:
    void SetUp() override {
        StartedProgram::SetUp();
        // The options are set before ShowOptions, which brings their values into the pages.
        options().PanelMode = {0, -1};
        options().UseTicketPreview = 1;
        dialog().ShowOptions();
        dialog().show();
    }
    OptionsDialog& dialog() { return ProgramWindows::optionsDialog(); }

    // Every visible caption, text box and list of the page in front.
    void checkFrontPage() {
        // Lets pending layout and resize events run, so that the sizes read below are the final
        // ones.
        QCoreApplication::processEvents();
        for (QWidget* widget : dialog().findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&dialog()))
                continue;
            QString text;
            int flags = Qt::TextShowMnemonic;
            QSize needs;
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                text = label->text();
                if (label->wordWrap())
                    flags |= Qt::TextWordWrap;
                needs = textNeeds(*label, text, flags);
            } else if (auto* wrapping = qobject_cast<WrappingButton*>(widget)) {
                text = WrappingButton::Lines(wrapping->text());
                // The caption is measured with its line breaks in place, with 4 pixels to spare
                // each way.
                needs = textNeeds(*wrapping, text, Qt::TextWordWrap) + QSize(4, 4);
            } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
                text = push->text();
                needs = textNeeds(*push, text, flags) + QSize(4, 0);
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                // A check box or an option button: its mark and its caption.
                text = button->text();
                // A caption that can wrap needs its smallest width and the height it takes at the
                // present width; one that cannot needs its full hint width and one line of height.
                needs = button->hasHeightForWidth()
                            ? QSize(button->minimumSizeHint().width(),
                                    button->heightForWidth(button->width()))
                            : QSize(button->sizeHint().width(), button->fontMetrics().height());
            } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)) {
                // Only the height counts here. The fixed text keeps an empty box from being
                // skipped below.
                needs = QSize(0, widget->fontMetrics().height());
                text = QStringLiteral("(box)");
            }
            if (text.isEmpty())
                continue;
            SCOPED_TRACE(nameOf(*widget, text));
            EXPECT_GE(widget->width(), needs.width());
            EXPECT_GE(widget->height(), needs.height());
            // Nothing of it lies outside any frame around it, nor outside the dialog.
            for (QWidget* around = widget->parentWidget(); around;
                 around = around->parentWidget()) {
                // The position is taken in the coordinates of each ancestor in turn: a widget 50
                // wide at x 60 ends at 109 and fails in a frame 100 wide.
                const QRect inside(widget->mapTo(around, QPoint(0, 0)), widget->size());
                EXPECT_TRUE(around->rect().contains(inside))
                    << "cut by " << around->metaObject()->className();
                if (around == &dialog())
                    break;
            }
        }
    }
};

}  // namespace

TEST_F(OptionsReadability, EveryCaptionIsWholeAndEveryBoxAsHighAsItsFont) {
    for (int page = 0; page < 6; ++page) {
        SCOPED_TRACE(page);
        dialog().pageTab(page).click();
        checkFrontPage();
    }
    // The loop ends on page 5, so the sound page is brought back before its sub-page is chosen.
    dialog().pageTab(4).click();
    dialog().soundPage().subPageButton(0).click();
    SCOPED_TRACE("the chime sub-page");
    checkFrontPage();
}

TEST_F(OptionsReadability, AColourButtonsFaceIsTheOptionsColourExactly) {
    options().TicketNumberColors[0] = 0x00FF00FF;
    options().DigitColors[2] = 0x000000FF;
    options().StopNameColors[1] = 0x00123456;
    dialog().ShowOptions();
    const std::pair<QPushButton*, BgrColor> buttons[] = {
        {&dialog().panelPage().numberColorButton(0), 0x00FF00FF},
        {&dialog().digitPage().colorButton(2), 0x000000FF},
        {&dialog().stopNamePage().colorButton(1), 0x00123456}};
    for (const auto& [button, color] : buttons) {
        // grab paints the button even when its page is not in front, so no tab has to be clicked.
        const QImage face = button->grab().toImage();
        EXPECT_EQ(face.pixelColor(face.rect().center()), toQColor(color))
            << face.pixelColor(face.rect().center()).name().toStdString();
    }
}

TEST(WrappingButton, BreaksItsCaptionAtIdeographicSpacesIntoCentredLines) {
    // The two leading spaces vanish and the run of three becomes a single break.
    EXPECT_EQ(WrappingButton::Lines(u"　　整理券　　　プレビュー"_qs), u"整理券\nプレビュー"_qs);
    EXPECT_EQ(WrappingButton::Lines(u"運賃データと　放送用データ"_qs),
              u"運賃データと\n放送用データ"_qs);
    EXPECT_EQ(WrappingButton::Lines(u"サウンド"_qs), u"サウンド"_qs);
}
