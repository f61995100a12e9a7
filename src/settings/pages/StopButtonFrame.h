#pragma once

#include <QGroupBox>

#include "drive/StopButtonSettings.h"

class QLineEdit;
class QPushButton;

// The sound page's sub-page "降車ボタン": the stop button's chime file and the sentence spoken
// after it. They are the program's own settings (drive::StopButtonSettings), kept in its own
// settings file and written at each change, not fields of the options record.
class StopButtonFrame : public QGroupBox {
    Q_OBJECT
  public:
    explicit StopButtonFrame(QWidget* parent);

    QLineEdit& chimeText() { return *m_chimeText; }
    QPushButton& chooseChimeButton() { return *m_chooseChimeButton; }
    QLineEdit& sentenceText() { return *m_sentenceText; }
    QPushButton& defaultSentenceButton() { return *m_defaultSentenceButton; }

  private:
    void CreateWidgets();
    void ConnectWidgets();
    void save();

    drive::StopButtonSettings m_settings;
    QLineEdit* m_chimeText = nullptr;
    QPushButton* m_chooseChimeButton = nullptr;
    QLineEdit* m_sentenceText = nullptr;
    QPushButton* m_defaultSentenceButton = nullptr;
};
