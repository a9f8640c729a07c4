#include "trouble_codes/ui/TroubleCodePage.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

TroubleCodePage::TroubleCodePage(QWidget* parent) : QWidget(parent)
{
    btnReadDTC = Controls::button(this, QStringLiteral("btnReadDTC"), QStringLiteral("DTC読み込み"),
                                  900, 240, 1335, 375);
    btnClearDTC = Controls::button(this, QStringLiteral("btnClearDTC"), QStringLiteral("DTCをクリア"),
                                   2340, 240, 1335, 375);

    // Both lamp pictures lie at one place; the read shows one and hides the other.
    for (int i = 0; i < 2; ++i) {
        Picture1[i] = Controls::label(this, Controls::arrayName("Picture1", i), QString(),
                                      1020, 840, 880, 615);
        Picture1[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Picture1[i]->setWordWrap(false);
    }

    Label4 = Controls::label(this, QStringLiteral("Label4"), QStringLiteral("DTCリスト"), 1020, 1680, 1575, 255);

    lstDTC = new QListWidget(this);
    lstDTC->setObjectName(QStringLiteral("lstDTC"));
    lstDTC->setSelectionMode(QAbstractItemView::SingleSelection);
    lstDTC->setSortingEnabled(false);
    // The list is a little shorter than drawn, so that the two lines of the pending-mark
    // note below it still fit on the page above the window's lower edge.
    Twips::place(lstDTC, 1080, 1920, 2055, 3660);

    Label5 = Controls::label(this, QStringLiteral("Label5"),
                             QStringLiteral("* がついているものは　　　ペンディングDTCです"),
                             1020, 5610, 1935, 495);
    Label6 = Controls::label(this, QStringLiteral("Label6"), QStringLiteral("選択されたDTCに関する説明"),
                             3300, 1680, 3135, 255);

    txtDTC = new QPlainTextEdit(this);
    txtDTC->setObjectName(QStringLiteral("txtDTC"));
    Twips::place(txtDTC, 3300, 1920, 8175, 3855);

    Label9 = Controls::label(this, QStringLiteral("Label9"), QStringLiteral("自動車メーカー指定"),
                             6960, 1480, 1695, 255);

    cboMake = new QComboBox(this);
    cboMake->setObjectName(QStringLiteral("cboMake"));
    cboMake->setEditable(true);
    cboMake->setInsertPolicy(QComboBox::NoInsert);
    // Typed text is used as it stands and never saved: Enter must not pick a list
    // entry that merely resembles it, nor may typing be completed into one.
    cboMake->setDuplicatesEnabled(true);
    cboMake->setCompleter(nullptr);
    cboMake->setEditText(QStringLiteral("汎用"));
    Twips::place(cboMake, 8640, 1440, 2775, 300);

    // Lists the maker files only so their names can be read; the user does not work with it.
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setSelectionMode(QAbstractItemView::NoSelection);
    Twips::place(File1, 4680, 360, 2055, 810);
}
