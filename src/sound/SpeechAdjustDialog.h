#pragma once

#include <QDialog>

#include "sound/SpeechSettings.h"

class JapaneseSpeechEngine;
class QFormLayout;
class QSlider;

// Sets how the engine speaks: rate, pitch and volume, with a button that speaks a sample in
// the settings shown. The caller keeps the settings when the dialog is accepted.
class SpeechAdjustDialog : public QDialog {
    Q_OBJECT
  public:
    SpeechAdjustDialog(const SpeechSettings& settings, const QString& title, QWidget* owner);

    SpeechSettings settings() const;

  signals:
    void sampleRequested(const SpeechSettings& settings);

  private:
    QSlider* addSlider(QFormLayout& form, const QString& caption, const QString& name, int minimum,
                       int maximum, int value);

    QSlider* m_rate;
    QSlider* m_pitch;
    QSlider* m_volume;
};

// The modal dialog for the rate, pitch and volume of `engine`; accepted settings are kept and
// saved.
void AdjustSpeech(JapaneseSpeechEngine& engine, QWidget* owner, const QString& title);
