#include "bench/DiagramGenerator.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "resources/Resource.h"
#include "view/CTesseraView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int VISIBLE_CX = 1600;
constexpr int VISIBLE_CY = 1000;

// A generated diagram shown in one view whose visible area is 1600 x 1000.
class CBenchView {
public:
    explicit CBenchView(int nClasses) : m_doc(QStringLiteral("/nonexistent/tessera.ini")) {
        m_doc.m_bAutoDelete = FALSE;
        GenerateDiagram(&m_doc, nClasses);
        m_doc.AddView(&m_view);
        m_view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view.resize(VISIBLE_CX + 2, VISIBLE_CY + 2);
        m_view.show();
        m_view.OnInitialUpdate();
        Repaint();
    }
    ~CBenchView() { m_doc.RemoveView(&m_view); }

    void Repaint() {
        m_view.Invalidate();
        m_view.UpdateWindow();
    }
    // As the window system sends them, to the viewport.
    void Send(QEvent::Type type, QPoint pt, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(pt), m_view.viewport()->mapToGlobal(QPointF(pt)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(m_view.viewport(), &e);
    }

    CTesseraDoc m_doc;
    CTesseraView m_view;
};

void CheckVisibleArea(benchmark::State& state, CBenchView& bench) {
    const QSize size = bench.m_view.viewport()->size();
    if (size != QSize(VISIBLE_CX, VISIBLE_CY)) {
        state.SkipWithError("the viewport is not 1600 x 1000");
    }
}

// One pointer move while 100 selected icons are dragged: the outline is erased and drawn
// again on the screen image, nothing is repainted.
void BM_DragSelectionMove(benchmark::State& state) {
    CBenchView bench(static_cast<int>(state.range(0)));
    CheckVisibleArea(state, bench);
    CIconList icons;
    POSITION pos = bench.m_doc.GetIconList().GetHeadPosition();
    for (int i = 0; i < 100 && pos; ++i) {
        icons.AddTail(bench.m_doc.GetIconList().GetNext(pos));
    }
    bench.m_view.SelectElements(icons, CLinkList(), CCommentList(), CFreeLineList());
    const CRect rc = icons.GetHead()->GetRect();
    const QPoint ptPress(rc.left + 5, rc.top + 5);
    bench.Send(QEvent::MouseButtonPress, ptPress, Qt::LeftButton);
    // The press repaints once; the first move brings the screen up to date.
    bench.Send(QEvent::MouseMove, ptPress + QPoint(1, 1), Qt::LeftButton);
    int n = 0;
    for (auto _ : state) {
        ++n;
        bench.Send(QEvent::MouseMove, ptPress + QPoint(n % 200, (n / 2) % 150), Qt::LeftButton);
    }
    bench.Send(QEvent::MouseButtonRelease, ptPress, Qt::NoButton);
    if (bench.m_view.m_selectMode.m_icons.GetCount() != 100) {
        state.SkipWithError("the drag lost its selection");
    }
}

// One pointer move while one icon is dragged with guides and snapping on: the nearest edges
// and centres of the icons on the screen are found, the outline and the guides erased and
// drawn again on the screen image, and the screen updated.
void BM_DragWithGuidesMove(benchmark::State& state) {
    CBenchView bench(static_cast<int>(state.range(0)));
    CheckVisibleArea(state, bench);
    bench.m_view.SetTidyOptions(FALSE, TRUE, TRUE);
    CClassIcon* pIcon = bench.m_doc.GetIconList().GetHead();
    const CRect rc = pIcon->GetRect();
    const QPoint ptPress(rc.left + 5, rc.top + 5);
    bench.Send(QEvent::MouseButtonPress, ptPress, Qt::LeftButton);
    bench.Send(QEvent::MouseMove, ptPress + QPoint(1, 1), Qt::LeftButton);
    bench.m_view.UpdateWindow();
    int n = 0;
    for (auto _ : state) {
        ++n;
        bench.Send(QEvent::MouseMove, ptPress + QPoint(n % 400, (n / 3) % 300), Qt::LeftButton);
        bench.m_view.UpdateWindow();
    }
    const bool bDragged = bench.m_view.m_selectMode.m_nState == SEL_MOVE &&
                          !bench.m_view.m_selectMode.m_guides.IsEmpty();
    bench.Send(QEvent::MouseButtonRelease, ptPress, Qt::NoButton);
    if (!bDragged) {
        state.SkipWithError("no drag with guides ran");
    }
}

// The release of a rubber band over the whole visible area: the elements inside are found
// and selected; the repaint it asks for happens later.
void BM_RubberBandRelease(benchmark::State& state) {
    CBenchView bench(static_cast<int>(state.range(0)));
    CheckVisibleArea(state, bench);
    const QPoint ptFrom(2, 2);
    const QPoint ptTo(VISIBLE_CX - 2, VISIBLE_CY - 2);
    int nSelected = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.Send(QEvent::MouseButtonPress, ptFrom, Qt::LeftButton);
        bench.Send(QEvent::MouseMove, ptTo, Qt::LeftButton);
        state.ResumeTiming();
        bench.Send(QEvent::MouseButtonRelease, ptTo, Qt::NoButton);
        state.PauseTiming();
        nSelected = bench.m_view.m_selectMode.m_icons.GetCount();
        bench.m_view.UpdateWindow();
        state.ResumeTiming();
    }
    state.counters["icons"] = nSelected;
    if (nSelected == 0) {
        state.SkipWithError("the band selected nothing");
    }
}

// A full repaint of the visible area: layout of every element, drawing, selection marks.
void BM_RepaintVisibleArea(benchmark::State& state) {
    CBenchView bench(static_cast<int>(state.range(0)));
    CheckVisibleArea(state, bench);
    for (auto _ : state) {
        bench.Repaint();
    }
}

// A full repaint of the visible area at a zoom: at 400 % a small part of the diagram in large
// text, at 25 % the whole of it.
void BM_RepaintZoomed(benchmark::State& state) {
    CBenchView bench(static_cast<int>(state.range(0)));
    CheckVisibleArea(state, bench);
    bench.m_view.SetZoom(static_cast<int>(state.range(1)), CPoint(0, 0));
    bench.m_view.ScrollToPosition(CPoint(0, 0));
    for (auto _ : state) {
        bench.Repaint();
    }
}

// One notch of the wheel with Ctrl, from the event to the repainted screen; in and out in turn.
void BM_CtrlWheelStep(benchmark::State& state) {
    CBenchView bench(static_cast<int>(state.range(0)));
    CheckVisibleArea(state, bench);
    const QPoint pt(VISIBLE_CX / 2, VISIBLE_CY / 2);
    QWidget* pViewport = bench.m_view.viewport();
    int n = 0;
    for (auto _ : state) {
        const int nDelta = (n++ % 2 == 0) ? 120 : -120;
        QWheelEvent e(QPointF(pt), pViewport->mapToGlobal(QPointF(pt)), QPoint(), QPoint(0, nDelta),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pViewport, &e);
        bench.m_view.UpdateWindow();
    }
    if (bench.m_view.GetZoom() != 100 && bench.m_view.GetZoom() != 125) {
        state.SkipWithError("the wheel did not zoom");
    }
}

} // namespace

// Arrange of every icon, all selected, from the command to the repainted view; each
// iteration's undo runs outside the timing.
void BM_ArrangeSelected(benchmark::State& state) {
    CBenchView bench(static_cast<int>(state.range(0)));
    CheckVisibleArea(state, bench);
    bench.m_view.m_pfnAskArrangeDirection = [](bool* pbLeftToRight) {
        *pbLeftToRight = false;
        return true;
    };
    bench.m_doc.SelectAll();
    for (auto _ : state) {
        bench.m_view.ExecuteCommand(ID_ARRANGE);
        bench.m_view.UpdateWindow();
        state.PauseTiming();
        bench.m_doc.Undo();
        bench.m_doc.SelectAll();
        bench.Repaint();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_RepaintZoomed)
    ->Args({1000, 400})
    ->Args({10000, 25})
    ->ArgNames({"N", "zoom"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CtrlWheelStep)->Arg(10000)->ArgName("N")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragSelectionMove)->Arg(1000)->ArgName("N")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragWithGuidesMove)
    ->Arg(10000)
    ->ArgName("N")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrangeSelected)
    ->Arg(1000)
    ->ArgName("N")
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);
// Each iteration also repaints twice outside the timing, so a few suffice.
BENCHMARK(BM_RubberBandRelease)
    ->Arg(10000)
    ->ArgName("N")
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintVisibleArea)
    ->Arg(1000)
    ->Arg(10000)
    ->ArgName("N")
    ->Unit(benchmark::kMillisecond);
