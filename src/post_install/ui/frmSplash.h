#pragma once

#include <QWidget>

class QLabel;

// The small black window that tells the user Vantorq is being prepared. A click on it or
// on its label, or any key, closes it; it can only react while the setup lets window
// events run.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;

    // Closes the window; nothing happens when it is closed already.
    void Unload();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLabel();
    void centreOnScreen();
};
