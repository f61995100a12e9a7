#pragma once

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The controls of the options page "整理券プレビュー" that the plug-in and date handlers use.
struct TicketPageControls {
    QCheckBox& chkUseSeiriPrev;
    QGroupBox& Frame10;
    QLineEdit& txtSeiriPlgDir;
    QPushButton& Command1;
    QPushButton& Command11;
    QListWidget& List1;
    QPlainTextEdit& txtPlginComment;
    QGroupBox& Frame7;
    std::array<QRadioButton*, 3> Option4;
    QLabel& Label10;
    QPushButton& Command7;
};
