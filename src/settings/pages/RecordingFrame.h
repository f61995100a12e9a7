#pragma once

#include <QGroupBox>
#include <array>

#include "recording/RecordingSettings.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The sound page's sub-page "録画": the folder recordings go to, their format and where the
// LCD display goes in the picture. They are the program's own settings
// (recording::RecordingSettings), written at each change and read by the next recording, not
// fields of the options record.
class RecordingFrame : public QGroupBox {
    Q_OBJECT
  public:
    explicit RecordingFrame(QWidget* parent);

    // Empty for the user's video folder, which the placeholder names.
    QLineEdit& folderText() { return *m_folderText; }
    QPushButton& chooseFolderButton() { return *m_chooseFolderButton; }
    // "MP4 (H.264/AAC)", "WebM (VP9/Opus)".
    QComboBox& formatList() { return *m_formatList; }
    // "横", "下".
    QRadioButton& secondButton(int index) { return *m_secondButtons.at(index); }

  private:
    void CreateWidgets();
    void ConnectWidgets();
    void save();

    recording::RecordingSettings m_settings;
    QLineEdit* m_folderText = nullptr;
    QPushButton* m_chooseFolderButton = nullptr;
    QComboBox* m_formatList = nullptr;
    std::array<QRadioButton*, 2> m_secondButtons{};
};
