#include "trouble_codes/ui/MakerChoice.h"

#include "platform/core/Cp932.h"
#include "platform/core/modIniEdit.h"
#include "platform/core/ProgramFolder.h"
#include "trouble_codes/core/DescriptionFiles.h"
#include "trouble_codes/core/DescriptionLookup.h"
#include "trouble_codes/core/MakerList.h"
#include "trouble_codes/ui/TroubleCodePage.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

MakerChoice::MakerChoice(TroubleCodePage& page, QObject* parent) : QObject(parent), m_page(page)
{
    // A choice from the list, not typing into the box, is the maker choice.
    connect(m_page.cboMake, QOverload<int>::of(&QComboBox::activated), this, [this] { cboMake_Click(); });
    connect(m_page.lstDTC, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            lstDTC_Click();
    });
    // A click on the code already selected changes no row, yet it is a selection: it shows
    // the description again, read with the maker now in the box. (A click on another code
    // looks it up twice, which shows the same text.)
    connect(m_page.lstDTC, &QListWidget::itemClicked, this, [this] { lstDTC_Click(); });
}

void MakerChoice::LoadMakerList()
{
    m_page.cboMake->addItem(kGenericMaker);
    m_page.File1->clear();
    m_page.File1->addItems(MakerFileNames(programFolder()));
    QStringList names;
    for (int row = 0; row < m_page.File1->count(); ++row)
        names << m_page.File1->item(row)->text();
    m_page.cboMake->addItems(MakerListEntriesFrom(names));

    // Shown, and matched against the maker files' names; the setting itself is written
    // only by a choice from the list.
    const QString saved = Cp932::withoutTwinMarks(ReadIni(QStringLiteral("DTC_Codes"), QStringLiteral("Make")));
    m_page.cboMake->setEditText(saved.isEmpty() ? kGenericMaker : saved);
}

void MakerChoice::cboMake_Click()
{
    WriteIni(QStringLiteral("DTC_Codes"), QStringLiteral("Make"), m_page.cboMake->currentText());
    m_page.txtDTC->setPlainText(QString());
    if (!selectedItem().left(5).isEmpty())
        lstDTC_Click();
}

void MakerChoice::lstDTC_Click()
{
    m_page.txtDTC->setPlainText(QString());
    m_page.txtDTC->setPlainText(DescriptionLookup(programFolder(), m_page.cboMake->currentText(), selectedItem()));
}

QString MakerChoice::selectedItem() const
{
    const QListWidgetItem* item = m_page.lstDTC->currentItem();
    return item ? item->text() : QString();
}
