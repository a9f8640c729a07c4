#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Tab 3: the data log switch and folder, and the choice of sensors to poll.
class DataSettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit DataSettingsPage(QWidget* parent = nullptr);

    QGroupBox* Frame4 = nullptr;
    QListWidget* lstSensor = nullptr;
    QPushButton* Command5 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QCheckBox* chkLog = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
};
