// Writes one picture of each page of the options dialog, as a new user first sees it, and one of
// each of the sound page's own sub-pages (the stop button, the recording), into the folder given as
// the only argument. Run it on the offscreen platform from the samples folder
// (scripts/screenshots), so the ticket page can describe a sample plug-in.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <utility>

#include "app/ProgramWindows.h"
#include "board/FareBoardWindow.h"
#include "desktop/StandardLook.h"
#include "settings/OptionsDialog.h"
#include "settings/pages/PanelPage.h"
#include "settings/pages/SoundPage.h"
#include "settings/pages/TicketPage.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: optionshots <folder>\n");
        return 2;
    }
    desktop::SetUpApplication();
    ProgramWindows::board().startUp();
    OptionsDialog& dialog = ProgramWindows::optionsDialog();
    // Show the per-state panel frames that the default state keeps hidden.
    dialog.panelPage().panelChoiceButton(1).click();
    // Show the ticket page's frames, describing the city plug-in as choosing it would.
    const QString plugin = QStringLiteral("tickets/city.4SP");
    dialog.ticketPage().usePreviewCheck().click();
    if (dialog.describePlugin(plugin) == 2)
        dialog.ticketPage().pluginFileText().setText(plugin);
    dialog.show();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    for (int page = 0; page < 6; ++page) {
        dialog.pageTab(page).click();
        QApplication::processEvents();
        const QString file = folder.filePath(QStringLiteral("options-page%1.png").arg(page));
        if (!dialog.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failures;
        }
    }
    // The sound page's own sub-pages.
    dialog.pageTab(4).click();
    const std::pair<QPushButton*, const char*> subPages[] = {
        {&dialog.soundPage().stopButtonPageButton(), "options-page4-stop-button.png"},
        {&dialog.soundPage().recordingPageButton(), "options-page4-recording.png"}};
    for (const auto& [button, name] : subPages) {
        button->click();
        QApplication::processEvents();
        const QString file = folder.filePath(QString::fromLatin1(name));
        if (!dialog.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failures;
        }
    }
    dialog.hide();
    ProgramWindows::destroyAll();
    return failures == 0 ? 0 : 1;
}
