#pragma once

#include <QDialog>
#include <array>

#include "desktop/ColorChooser.h"

class DigitPage;
class FarePage;
class OptionsPage;
class PanelPage;
class QButtonGroup;
class QPushButton;
class QStackedWidget;
class SoundPage;
class StopNamePage;
class TicketPage;
struct Options;

// The options dialog "オプション": six pages over the options record, which it edits in place.
// It is created hidden when first needed (the control panel's settings button shows it
// modally), and hidden again only by "OK", which first applies the options to the board. There
// is no cancel.
class OptionsDialog : public QDialog {
    Q_OBJECT
  public:
    // `customColors` are the seventeen custom colours handed to every colour chooser of the run;
    // the settings file keeps them for the next run.
    OptionsDialog(Options& options, CustomColorTable& customColors);
    ~OptionsDialog() override;

    // The load step: the controls follow the record, and the ticket page describes the record's
    // plug-in (the control panel took its preview size and companies when the record did). The
    // record's fixed ticket date is today from its start, unless the settings file held one.
    void load();

    // Every bound control shows its field of the record again and raises the change handlers a
    // click raises, in the order of the settings load: page by page, each page's controls in
    // their own order; the digit page ends by refreshing its preview digit.
    void ShowOptions();

    // Describes the ticket plug-in at `path` on the ticket page: 2 when accepted, 0 when
    // refused, and then nothing changes.
    int describePlugin(const QString& path);

    // "OK": the options are applied to the board, then the dialog hides.
    void confirm();

    QPushButton& pageTab(int index) { return *m_pageTabs.at(index); }
    OptionsPage& page(int index) { return *m_pageFrames.at(index); }
    // The page in front.
    int FrontPage() const;
    QPushButton& okButton() { return *m_okButton; }

    FarePage& farePage() { return *m_farePage; }
    PanelPage& panelPage() { return *m_panelPage; }
    DigitPage& digitPage() { return *m_digitPage; }
    StopNamePage& stopNamePage() { return *m_stopNamePage; }
    SoundPage& soundPage() { return *m_soundPage; }
    TicketPage& ticketPage() { return *m_ticketPage; }

    CustomColorTable& CustomColors() { return m_customColors; }

  signals:
    // "OK" was pressed: the options are to be applied to the windows now.
    void optionsAccepted();

  public slots:
    // There is no cancel: Escape and the window's close leave the dialog as it is.
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void CreateWidgets();
    void ConnectWidgets();

    Options& m_options;
    CustomColorTable& m_customColors;
    std::array<QPushButton*, 6> m_pageTabs{};
    QButtonGroup* m_pageButtons = nullptr;
    QStackedWidget* m_pages = nullptr;
    std::array<OptionsPage*, 6> m_pageFrames{};
    QPushButton* m_okButton = nullptr;
    FarePage* m_farePage = nullptr;
    PanelPage* m_panelPage = nullptr;
    DigitPage* m_digitPage = nullptr;
    StopNamePage* m_stopNamePage = nullptr;
    SoundPage* m_soundPage = nullptr;
    TicketPage* m_ticketPage = nullptr;
};
