#pragma once

#include <QObject>

class TroubleCodePage;

// The maker list, the maker choice and the description of the selected code.
class MakerChoice : public QObject {
    Q_OBJECT
public:
    explicit MakerChoice(TroubleCodePage& page, QObject* parent = nullptr);

    // Fills the maker list from the maker files and restores the saved maker; once, at start.
    void LoadMakerList();
    void cboMake_Click();
    void lstDTC_Click();

private:
    QString selectedItem() const;

    TroubleCodePage& m_page;
};
