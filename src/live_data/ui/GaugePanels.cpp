#include "live_data/ui/GaugePanels.h"

#include "live_data/ui/GaugeBar.h"
#include "live_data/ui/LiveDataPage.h"
#include "live_data/ui/PanelFrame.h"
#include "live_data/ui/modColorProgress.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QProgressBar>

namespace {
constexpr quint32 kBlue = 0x00FF0000;  // red 0, green 0, blue 255
}

GaugePanels::GaugePanels(LiveDataPage& page, QObject* parent) : QObject(parent), m_page(page)
{
    for (int n = 0; n < LiveDataPage::kPanelCount; ++n) {
        PanelFrame* frame = m_page.FrameItem[n];
        connect(frame, &PanelFrame::DragOver, this, &GaugePanels::FrameItem_DragOver);
        connect(frame, &PanelFrame::DragDrop, this, &GaugePanels::FrameItem_DragDrop);
        connect(frame, &PanelFrame::dragFinished, this, &GaugePanels::dragEnded);
    }
}

void GaugePanels::resetArrangement()
{
    intDragMark = PanelArrangement::kNoDrag;
    m_arrangement.reset();
}

void GaugePanels::ResetPanels()
{
    for (int n = 0; n < LiveDataPage::kPanelCount; ++n) {
        m_page.FrameItem[n]->setTitle(QString());
        QProgressBar* bar = m_page.ProgressBar1[n];
        GaugeBar::setValue(bar, 0);
        GaugeBar::setMax(bar, 100);
        bar->show();
        m_page.lblData[n]->setText(QString());
        m_page.lblDataSupp[n]->setText(QString());
        m_page.lblDataSupp[n]->hide();
        modColorProgress::SetProgressBarColor(bar, kBlue);
    }
}

void GaugePanels::FrameItem_DragOver(int index, int state)
{
    if (intDragMark == PanelArrangement::kNoDrag) {
        intDragMark = static_cast<short>(index);
        intDragged = static_cast<short>(index);
    }
    m_page.lblKoko[index]->setVisible(state == PanelFrame::Over);
}

void GaugePanels::FrameItem_DragDrop(int index)
{
    intDragMark = PanelArrangement::kNoDrag;
    m_arrangement.MovePanel(intDragged, index);
    ArrangePanels();
}

void GaugePanels::dragEnded()
{
    intDragMark = PanelArrangement::kNoDrag;
    for (QLabel* hint : m_page.lblKoko)
        hint->hide();
}

void GaugePanels::ArrangePanels()
{
    for (int n = 0; n < LiveDataPage::kPanelCount; ++n) {
        const int slot = m_arrangement.slotOf(n);
        Twips::move(m_page.FrameItem[n], PanelArrangement::arrangedLeft(slot), PanelArrangement::arrangedTop(slot));
        m_page.lblKoko[n]->hide();
    }
}
