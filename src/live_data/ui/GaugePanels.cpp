/*
 * Turns the drag signals of the panel frames into enter, over, leave and drop steps, and places
 * the frames by the resulting arrangement. The steps share the frame under the pointer, a mark
 * that a drag is under way and the index of the dragged panel. A drop updates the arrangement
 * before the frames are laid out again; a release elsewhere only clears the mark and the hints.
 */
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
        connect(frame, &PanelFrame::dragStarted, this, [this](int, const QPoint& global) {
            // Forgetting the last frame makes the first position of a drag count as an enter, even
            // on the frame where the previous one was.
            m_pointerOver = -1;
            dragMovedTo(global);
        });
        connect(frame, &PanelFrame::dragMoved, this, &GaugePanels::dragMovedTo);
        connect(frame, &PanelFrame::dragReleased, this, &GaugePanels::dragReleasedAt);
    }
}

void GaugePanels::resetArrangement()
{
    // Only the stored order changes here; the frames stay where they are until ArrangePanels runs.
    intDragMark = PanelArrangement::kNoDrag;
    m_arrangement.reset();
}

void GaugePanels::ResetPanels()
{
    for (int n = 0; n < LiveDataPage::kPanelCount; ++n) {
        m_page.FrameItem[n]->setTitle(QString());
        QProgressBar* bar = m_page.ProgressBar1[n];
        // Zero goes in before the range changes, so the old value cannot lie beyond the new
        // maximum, which would make QProgressBar reset itself.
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
    // The first frame reported in a drag becomes the dragged panel, and later ones do not replace
    // it: from 3 across to 5, intDragged stays 3.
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

int GaugePanels::frameUnder(const QPoint& global) const
{
    for (int n = 0; n < LiveDataPage::kPanelCount; ++n) {
        if (m_page.FrameItem[n]->onFrameItself(global))
            return n;
    }
    return -1;
}

void GaugePanels::dragMovedTo(const QPoint& global)
{
    const int target = frameUnder(global);
    if (target == m_pointerOver) {
        if (target >= 0)
            FrameItem_DragOver(target, PanelFrame::Over);
        return;
    }
    // Leave comes before enter, so the old hint is hidden first. Going from 3 to 5 sends leave 3
    // and enter 5; only the next move on 5 sends over, which shows its hint.
    if (m_pointerOver >= 0)
        FrameItem_DragOver(m_pointerOver, PanelFrame::Leave);
    if (target >= 0)
        FrameItem_DragOver(target, PanelFrame::Enter);
    m_pointerOver = target;
}

void GaugePanels::dragReleasedAt(const QPoint& global)
{
    const int target = frameUnder(global);
    m_pointerOver = -1;
    if (target >= 0)
        FrameItem_DragDrop(target);
    else
        dragEnded();
}

void GaugePanels::ArrangePanels()
{
    for (int n = 0; n < LiveDataPage::kPanelCount; ++n) {
        // n is the panel and slot its place, so a moved panel keeps its index and widgets.
        const int slot = m_arrangement.slotOf(n);
        Twips::move(m_page.FrameItem[n], PanelArrangement::arrangedLeft(slot), PanelArrangement::arrangedTop(slot));
        m_page.lblKoko[n]->hide();
    }
}
