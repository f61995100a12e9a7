#pragma once

#include <array>

#include "settings/pages/OptionsPage.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class RecordingFrame;
class StopButtonFrame;

// Page 4: the sounds of the route set, the reset, the steps and before the announcements,
// with a sub-page for each of the last two, and two of the program's own: the stop button and
// the recording.
class SoundPage : public OptionsPage {
    Q_OBJECT
  public:
    SoundPage(PageContext context, QWidget* parent);

    // Index 0, 1 and 3 .. 10; there is no index 2, which fails with IndexOutOfRange.
    QLineEdit& soundFileText(int index);
    QPushButton& chooseSoundButton(int index);
    QPushButton& subPageButton(int index) { return *m_subPageButtons.at(index); }
    QGroupBox& subPageFrame(int index) { return *m_subPageFrames.at(index); }
    // The sub-page in front.
    int FrontSubPage() const;
    QRadioButton& stepSyncButton(int index) { return *m_stepSyncButtons.at(index); }
    QRadioButton& chimeSyncButton(int index) { return *m_chimeSyncButtons.at(index); }
    QRadioButton& fileChoiceButton(int index) { return *m_fileChoiceButtons.at(index); }
    QComboBox& stepColumnList() { return *m_stepColumnList; }
    // "降車ボタン...": the stop button's sub-page, the third.
    QPushButton& stopButtonPageButton() { return *m_stopButtonPageButton; }
    StopButtonFrame& stopButtonFrame() { return *m_stopButtonFrame; }
    // "録画...": the recording's sub-page, the fourth.
    QPushButton& recordingPageButton() { return *m_recordingPageButton; }
    RecordingFrame& recordingFrame() { return *m_recordingFrame; }

  private:
    void CreateWidgets();
    QGroupBox* createStepFrame();
    QGroupBox* createChimeFrame();
    void addSoundRow(QGridLayout& layout, int row, int column, int index, const QString& label);
    void ConnectWidgets();

    std::array<QLineEdit*, 11> m_soundFileTexts{};
    std::array<QPushButton*, 11> m_chooseSoundButtons{};
    std::array<QPushButton*, 2> m_subPageButtons{};
    std::array<QGroupBox*, 2> m_subPageFrames{};
    QStackedWidget* m_subPages = nullptr;
    std::array<QRadioButton*, 2> m_stepSyncButtons{};
    std::array<QRadioButton*, 2> m_chimeSyncButtons{};
    std::array<QRadioButton*, 4> m_fileChoiceButtons{};
    QComboBox* m_stepColumnList = nullptr;
    QPushButton* m_stopButtonPageButton = nullptr;
    StopButtonFrame* m_stopButtonFrame = nullptr;
    QPushButton* m_recordingPageButton = nullptr;
    RecordingFrame* m_recordingFrame = nullptr;
};
