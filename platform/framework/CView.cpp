/*
 * Turns Qt events into the message-style handlers of a view and draws the view through an
 * off-screen image. Invalidate only marks the image stale; the next paint or UpdateWindow renders
 * it with OnPrepareDC and then OnDraw, and paintEvent copies it to the window. While a client
 * screen is open the image is not rendered again by these paths, so that feedback drawn straight
 * onto it stays. Input handlers run inside GuardedCall, and commands go to the view first and then
 * to its document.
 */
#include "framework/CView.h"

#include "core/CDocument.h"
#include "core/CException.h"
#include "core/GuardedCall.h"
#include "framework/CFrameWnd.h"
#include "framework/CFrameworkDocumentHost.h"
#include "surface/CDC.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Qt leaves the button just released out of buttons(), so a button-up handler does not find its
// own button among the flags, while a button-down handler does.
UINT MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    UINT nFlags = 0;
    if (buttons & Qt::LeftButton) {
        nFlags |= MK_LBUTTON;
    }
    if (buttons & Qt::RightButton) {
        nFlags |= MK_RBUTTON;
    }
    if (buttons & Qt::MiddleButton) {
        nFlags |= MK_MBUTTON;
    }
    if (modifiers & Qt::ShiftModifier) {
        nFlags |= MK_SHIFT;
    }
    if (modifiers & Qt::ControlModifier) {
        nFlags |= MK_CONTROL;
    }
    if (modifiers & Qt::AltModifier) {
        nFlags |= MK_ALT;
    }
    return nFlags;
}

// The virtual-key code of a key a view sees, or 0 for one it does not. As with the window
// messages the editor was made for, every key press reaches the view except those with Alt,
// alone or held, which belong to the menus. Character keys are coded as on a US layout.
UINT VirtualKey(const QKeyEvent* e) {
    const int nKey = e->key();
    if (nKey == 0 || nKey == Qt::Key_Alt || nKey == Qt::Key_AltGr ||
        (e->modifiers() & Qt::AltModifier)) {
        return 0;
    }
    // The keypad is looked at first because Qt gives its keys the same key values as the main
    // ones: Key_5 with this modifier becomes VK_NUMPAD0 + 5, and without it plain '5'.
    if (e->modifiers() & Qt::KeypadModifier) {
        if (nKey >= Qt::Key_0 && nKey <= Qt::Key_9) {
            return VK_NUMPAD0 + static_cast<UINT>(nKey - Qt::Key_0);
        }
        switch (nKey) {
        case Qt::Key_Asterisk:
            return VK_MULTIPLY;
        case Qt::Key_Plus:
            return VK_ADD;
        case Qt::Key_Minus:
            return VK_SUBTRACT;
        case Qt::Key_Slash:
            return VK_DIVIDE;
        case Qt::Key_Period:
            return VK_DECIMAL;
        case Qt::Key_Comma:
            return VK_SEPARATOR;
        default:
            break; // Enter and the keys of a keypad without Num Lock are the usual ones
        }
    }
    if ((nKey >= Qt::Key_A && nKey <= Qt::Key_Z) || (nKey >= Qt::Key_0 && nKey <= Qt::Key_9)) {
        return static_cast<UINT>(nKey); // the same codes
    }
    // Both sets of codes run without gaps, so the distance carries over: F5 is VK_F1 + 4.
    if (nKey >= Qt::Key_F1 && nKey <= Qt::Key_F24) {
        return VK_F1 + static_cast<UINT>(nKey - Qt::Key_F1);
    }
    switch (nKey) {
    case Qt::Key_Backspace:
        return VK_BACK;
    // Qt reports Shift+Tab as Backtab; both are the same physical key.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Clear:
        return VK_CLEAR;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Pause:
        return VK_PAUSE;
    case Qt::Key_CapsLock:
        return VK_CAPITAL;
    case Qt::Key_Kana_Lock:
    case Qt::Key_Kana_Shift:
        return VK_KANA;
    case Qt::Key_Kanji:
        return VK_KANJI;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Henkan:
        return VK_CONVERT;
    case Qt::Key_Muhenkan:
        return VK_NONCONVERT;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Select:
        return VK_SELECT;
    case Qt::Key_Printer:
        return VK_PRINT;
    case Qt::Key_Execute:
        return VK_EXECUTE;
    case Qt::Key_Print:
    case Qt::Key_SysReq:
        return VK_SNAPSHOT;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Help:
        return VK_HELP;
    // The left and right keys are not told apart; both give the left one's code.
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return VK_LWIN;
    case Qt::Key_Menu:
        return VK_APPS;
    case Qt::Key_Sleep:
        return VK_SLEEP;
    case Qt::Key_NumLock:
        return VK_NUMLOCK;
    case Qt::Key_ScrollLock:
        return VK_SCROLL;
    case Qt::Key_VolumeMute:
        return VK_VOLUME_MUTE;
    case Qt::Key_VolumeDown:
        return VK_VOLUME_DOWN;
    case Qt::Key_VolumeUp:
        return VK_VOLUME_UP;
    case Qt::Key_MediaNext:
        return VK_MEDIA_NEXT_TRACK;
    case Qt::Key_MediaPrevious:
        return VK_MEDIA_PREV_TRACK;
    case Qt::Key_MediaStop:
        return VK_MEDIA_STOP;
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaTogglePlayPause:
        return VK_MEDIA_PLAY_PAUSE;
    case Qt::Key_Eisu_toggle:
    case Qt::Key_Eisu_Shift:
        return VK_OEM_ATTN;
    case Qt::Key_Hiragana_Katakana:
    case Qt::Key_Hiragana:
    case Qt::Key_Katakana:
        return VK_OEM_COPY;
    case Qt::Key_Zenkaku_Hankaku:
    case Qt::Key_Zenkaku:
    case Qt::Key_Hankaku:
        return VK_OEM_AUTO;
    // Shifted digits, then punctuation.
    case Qt::Key_Exclam:
        // Qt reports the character typed, not the key: Shift+1 arrives as an exclamation mark and
        // is led back to the digit.
        return '1';
    case Qt::Key_At:
        return '2';
    case Qt::Key_NumberSign:
        return '3';
    case Qt::Key_Dollar:
        return '4';
    case Qt::Key_Percent:
        return '5';
    case Qt::Key_AsciiCircum:
        return '6';
    case Qt::Key_Ampersand:
        return '7';
    // Only the asterisk above the digits gets here; the keypad's has returned VK_MULTIPLY already.
    // The plus, minus, slash, comma and period below are split from the keypad in the same way.
    case Qt::Key_Asterisk:
        return '8';
    case Qt::Key_ParenLeft:
        return '9';
    case Qt::Key_ParenRight:
        return '0';
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return VK_OEM_1;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return VK_OEM_PLUS;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return VK_OEM_COMMA;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return VK_OEM_MINUS;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return VK_OEM_PERIOD;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return VK_OEM_2;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return VK_OEM_3;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return VK_OEM_4;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
    case Qt::Key_yen:
        return VK_OEM_5;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return VK_OEM_6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return VK_OEM_7;
    // Qt's values for keys without a character start at Key_Escape, and smaller ones are character
    // codes.
    default:
        // Letters of other layouts carry their character as the key; the rest has no code.
        return nKey < Qt::Key_Escape ? VK_OEM_8 : VK_UNKNOWN;
    }
}

// An id not listed here gives the arrow.
Qt::CursorShape CursorShape(UINT nIDCursor) {
    switch (nIDCursor) {
    case IDC_IBEAM:
        return Qt::IBeamCursor;
    case IDC_WAIT:
        return Qt::WaitCursor;
    case IDC_CROSS:
        return Qt::CrossCursor;
    case IDC_UPARROW:
        return Qt::UpArrowCursor;
    case IDC_SIZENWSE:
        return Qt::SizeFDiagCursor;
    case IDC_SIZENESW:
        return Qt::SizeBDiagCursor;
    case IDC_SIZEWE:
        return Qt::SizeHorCursor;
    case IDC_SIZENS:
        return Qt::SizeVerCursor;
    case IDC_SIZEALL:
        return Qt::SizeAllCursor;
    case IDC_NO:
        return Qt::ForbiddenCursor;
    case IDC_HAND:
        return Qt::PointingHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

CView::CView(QWidget* pParent) : QAbstractScrollArea(pParent) {
    CFrameworkDocumentHost::InstallOnce();
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is down, and OnMouseMove would miss
    // plain hovering.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Tells Qt not to clear the viewport before a paint. That holds only as long as paintEvent
    // covers the whole area with the image.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
}

// Takes the view off the document's list so that no later update reaches a destroyed view. If
// m_pDocument is set, the document must still exist at this point.
CView::~CView() {
    if (m_pDocument) {
        m_pDocument->RemoveView(this);
    }
}

// Returns the nearest frame above the view, or null if it is not inside one.
CFrameWnd* CView::GetParentFrame() const {
    for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
        if (auto* pFrame = dynamic_cast<CFrameWnd*>(p)) {
            return pFrame;
        }
    }
    return nullptr;
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

// A sender that is not a CView arrives in OnUpdate as null, just as if there were no sender.
void CView::OnDocumentUpdate(CViewBase* pSender, LPARAM lHint, CObject* pHint) {
    OnUpdate(dynamic_cast<CView*>(pSender), lHint, pHint);
}

void CView::OnUpdate(CView* /*pSender*/, LPARAM /*lHint*/, CObject* /*pHint*/) {
    Invalidate();
}

void CView::OnPrepareDC(CDC* /*pDC*/) {}

// A hidden view does not take the focus. Gaining it runs focusInEvent, which reports this view to
// the frame as the active one.
void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* /*pDeactiveView*/) {
    if (bActivate && pActivateView == this && isVisible()) {
        setFocus();
    }
}

void CView::OnLButtonDown(UINT, CPoint) {}
void CView::OnLButtonUp(UINT, CPoint) {}
void CView::OnLButtonDblClk(UINT, CPoint) {}
void CView::OnRButtonDown(UINT, CPoint) {}
void CView::OnRButtonUp(UINT, CPoint) {}
void CView::OnMouseMove(UINT, CPoint) {}
void CView::OnKeyDown(UINT, UINT, UINT) {}
void CView::OnKeyUp(UINT, UINT, UINT) {}
void CView::OnContextMenu(QWidget*, CPoint) {}
void CView::OnCancelMode() {}

// The view has the first chance at a command, and the document sees only what the view did not
// handle. Without a document the answer is FALSE.
BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (DispatchOwnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Cheap to call repeatedly: Qt merges the pending updates, and the image is rendered once at the
// next paint.
void CView::Invalidate(BOOL /*bErase*/) {
    m_bScreenDirty = true;
    viewport()->update();
}

void CView::UpdateWindow() {
    // Rendering fills the image with white, which would wipe the feedback of an open client
    // screen. The dirty flag stays set, and the drawing happens after the last one is closed.
    if (m_bScreenDirty && m_nClientDCs == 0) {
        RenderScreen();
    }
    viewport()->update();
}

// Only records the state. Qt itself keeps sending mouse events to the widget where a button went
// down until it is released.
void CView::SetCapture() {
    m_bCapture = true;
}

void CView::ReleaseCapture() {
    m_bCapture = false;
}

void CView::SetCursor(UINT nIDCursor) {
    viewport()->setCursor(CursorShape(nIDCursor));
}

// The image has the right size but may hold an old picture, since nothing is rendered here.
QImage& CView::GetScreen() {
    EnsureScreenSize();
    return m_imgScreen;
}

// A ratio of 1.25 becomes 125. The limits keep later divisions and image sizes within a sensible
// range.
int CView::GetDevicePixelPercent() const {
    const qreal rRatio = viewport()->devicePixelRatioF();
    return std::clamp(static_cast<int>(std::lround(rRatio * 100.0)), 25, 800);
}

void CView::EnsureScreenSize() {
    const int nRatio = GetDevicePixelPercent();
    // At least one pixel each way, so that the image is never null even for a collapsed window.
    QSize size = viewport()->size().expandedTo(QSize(1, 1));
    if (nRatio != 100) {
        // Drawn in device pixels and shown at the window's size, so that it stays sharp.
        size = QSize((size.width() * nRatio + 50) / 100, (size.height() * nRatio + 50) / 100);
    }
    // The ratio is compared as well as the size, because a picture drawn for another ratio has the
    // wrong scale even if the pixel counts agree. A new image starts white and dirty.
    if (m_imgScreen.size() != size || m_nScreenRatio != nRatio) {
        // Our own rasteriser draws device pixels: the image keeps a ratio of 1 and is shown
        // over the viewport's rectangle, one image pixel on one device pixel.
        m_imgScreen = QImage(size, QImage::Format_RGB32);
        m_imgScreen.fill(Qt::white);
        m_nScreenRatio = nRatio;
        m_bScreenDirty = true;
    }
}

// Each call must be matched by one CloseClientScreen, or the view is never rendered again by a
// paint. Calls may nest, and only the first refreshes the picture. The pointer is to the view's
// own member and must not be deleted.
QImage* CView::OpenClientScreen() {
    EnsureScreenSize();
    // Feedback goes onto what the user sees now, so bring a stale screen up to date first.
    if (m_bScreenDirty && m_nClientDCs == 0) {
        RenderScreen();
    }
    ++m_nClientDCs;
    return &m_imgScreen;
}

// The update shows the feedback. If the view was invalidated in the meantime, the paint after the
// last close renders it afresh.
void CView::CloseClientScreen() {
    --m_nClientDCs;
    viewport()->update();
}

void CView::RenderScreen() {
    EnsureScreenSize();
    m_imgScreen.fill(Qt::white);
    // Cleared before drawing, so that an Invalidate from within OnDraw is kept for the next paint.
    // A drawing that ends early is also not repeated at every paint.
    m_bScreenDirty = false;
    GuardedCall([this]() {
        CDC dc(&m_imgScreen);
        OnPrepareDC(&dc);
        OnDraw(&dc);
    });
}

void CView::paintEvent(QPaintEvent* /*e*/) {
    EnsureScreenSize();
    // With a client screen open, the image is shown as it stands, feedback included, even if it is
    // stale.
    if (m_bScreenDirty && m_nClientDCs == 0) {
        RenderScreen();
    }
    QPainter painter(viewport());
    if (m_nScreenRatio == 100) {
        painter.drawImage(0, 0, m_imgScreen);
    } else {
        // The painter works in window units, so the image size is divided by the ratio again: 1001
        // image pixels at 125 percent cover 800.8 units, which are 1001 device pixels.
        painter.drawImage(QRectF(0, 0, m_imgScreen.width() * 100.0 / m_nScreenRatio,
                                 m_imgScreen.height() * 100.0 / m_nScreenRatio),
                          m_imgScreen);
    }
}

// A changed size replaces the image and marks it stale; the drawing itself waits for the paint
// that follows.
void CView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    EnsureScreenSize();
}

// Positions are relative to the viewport, which forwards its mouse events here. Other buttons
// reach no handler, but the event is still accepted and does not go on to the parent.
void CView::mousePressEvent(QMouseEvent* e) {
    CPoint point(e->position().toPoint().x(), e->position().toPoint().y());
    UINT nFlags = MouseFlags(e->buttons(), e->modifiers());
    GuardedCall([&]() {
        if (e->button() == Qt::LeftButton) {
            OnLButtonDown(nFlags, point);
        } else if (e->button() == Qt::RightButton) {
            OnRButtonDown(nFlags, point);
        }
    });
    e->accept();
}

void CView::mouseReleaseEvent(QMouseEvent* e) {
    CPoint point(e->position().toPoint().x(), e->position().toPoint().y());
    UINT nFlags = MouseFlags(e->buttons(), e->modifiers());
    GuardedCall([&]() {
        if (e->button() == Qt::LeftButton) {
            OnLButtonUp(nFlags, point);
        } else if (e->button() == Qt::RightButton) {
            OnRButtonUp(nFlags, point);
        }
    });
    e->accept();
}

// Qt sends this in place of the second press, so OnLButtonDown has already run for the first
// click. The right button has no double-click handler; its second click counts as another press,
// so that quick clicks are not lost.
void CView::mouseDoubleClickEvent(QMouseEvent* e) {
    CPoint point(e->position().toPoint().x(), e->position().toPoint().y());
    UINT nFlags = MouseFlags(e->buttons(), e->modifiers());
    GuardedCall([&]() {
        if (e->button() == Qt::LeftButton) {
            OnLButtonDblClk(nFlags, point);
        } else if (e->button() == Qt::RightButton) {
            OnRButtonDown(nFlags, point);
        }
    });
    e->accept();
}

void CView::mouseMoveEvent(QMouseEvent* e) {
    CPoint point(e->position().toPoint().x(), e->position().toPoint().y());
    UINT nFlags = MouseFlags(e->buttons(), e->modifiers());
    GuardedCall([&]() { OnMouseMove(nFlags, point); });
    e->accept();
}

void CView::keyPressEvent(QKeyEvent* e) {
    UINT nChar = VirtualKey(e);
    if (nChar == 0) {
        // An ignored event goes on to the parent widget, which is how keys with Alt get past the
        // view.
        e->ignore();
        return;
    }
    // Each repeat of a held key is a call of its own with a count of 1; the flag tells it from the
    // first press.
    UINT nFlags = e->isAutoRepeat() ? KF_REPEAT_BIT : 0;
    GuardedCall([&]() { OnKeyDown(nChar, 1, nFlags); });
    e->accept();
}

void CView::keyReleaseEvent(QKeyEvent* e) {
    UINT nChar = VirtualKey(e);
    // Qt sends a release before each repeated press of a held key. Those are dropped, so that
    // OnKeyUp comes only when the key is really let go.
    if (nChar == 0 || e->isAutoRepeat()) {
        e->ignore();
        return;
    }
    GuardedCall([&]() { OnKeyUp(nChar, 1, 0); });
    e->accept();
}

void CView::contextMenuEvent(QContextMenuEvent* e) {
    // These are screen coordinates, as a popup menu needs them, unlike the viewport positions of
    // the mouse handlers.
    CPoint point(e->globalPos().x(), e->globalPos().y());
    GuardedCall([&]() { OnContextMenu(this, point); });
    e->accept();
}

// A click or a programmed focus change thus makes this the frame's active view; a view outside a
// frame only takes the focus.
void CView::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    if (CFrameWnd* pFrame = GetParentFrame()) {
        pFrame->SetActiveView(this);
    }
}

// OnCancelMode can come here and again from event() for the same dialog, so an override must cope
// with having nothing left to cancel.
void CView::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    GuardedCall([this]() { OnCancelMode(); });
}

bool CView::event(QEvent* e) {
    // A modal window opening blocks this one: the release of a drag goes to the dialog.
    if (e->type() == QEvent::WindowBlocked) {
        GuardedCall([this]() { OnCancelMode(); });
    }
    return QAbstractScrollArea::event(e);
}

// Refusing to move the focus makes Qt pass Tab and Shift+Tab on to keyPressEvent, where they reach
// OnKeyDown as VK_TAB.
bool CView::focusNextPrevChild(bool /*next*/) {
    return false;
}
