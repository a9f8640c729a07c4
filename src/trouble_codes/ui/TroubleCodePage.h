#pragma once

#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// Tab 1: the lamp, the code list with its descriptions, and the maker choice.
class TroubleCodePage : public QWidget {
    Q_OBJECT
public:
    explicit TroubleCodePage(QWidget* parent = nullptr);

    QPushButton* btnReadDTC = nullptr;
    QPushButton* btnClearDTC = nullptr;
    std::array<QLabel*, 2> Picture1{};  // 0: lamp lit, 1: lamp unlit
    QLabel* Label4 = nullptr;
    QListWidget* lstDTC = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QPlainTextEdit* txtDTC = nullptr;
    QLabel* Label9 = nullptr;
    QComboBox* cboMake = nullptr;
    QListWidget* File1 = nullptr;
};
