#pragma once

#include "TesseraDocAccess.h"
#include "document/CTesseraDoc.h"
#include "elements/CClassIcon.h"
#include "elements/CComment.h"
#include "elements/CFreeLine.h"
#include "framework/CCmdUI.h"
#include "framework/CDialog.h"
#include "links/CLinkLine.h"
#include "view/CTesseraView.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// While it lives, answers every modal dialog that opens with fn (by default: cancel) and
// counts them. The code under test waits in its modal loop meanwhile.
class CModalScript {
public:
    explicit CModalScript(std::function<void(QDialog*)> fn = {}) : m_fn(std::move(fn)) {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!pDialog || !pDialog->isVisible()) {
                return;
            }
            ++m_nDialogs;
            if (m_fn) {
                m_fn(pDialog);
            }
            if (pDialog->isVisible()) {
                Cancel(pDialog);
            }
        });
        m_timer.start();
    }
    // Presses OK of a framework dialog, which validates and keeps its rectangle.
    static void Ok(QDialog* pDialog) {
        if (auto* pDlg = dynamic_cast<CDialog*>(pDialog)) {
            pDlg->OnOK();
        } else {
            pDialog->accept();
        }
    }

    // Cancel of a framework dialog, which keeps its rectangle too.
    static void Cancel(QDialog* pDialog) {
        if (auto* pDlg = dynamic_cast<CDialog*>(pDialog)) {
            pDlg->OnCancel();
        } else {
            pDialog->reject();
        }
    }

    int m_nDialogs = 0;

private:
    std::function<void(QDialog*)> m_fn;
    QTimer m_timer;
};

// Answers a file dialog with strAnswer; *pOffered, when given, takes what it offered first.
inline std::function<void(QDialog*)> AnswerFileDialog(const QString& strAnswer,
                                                      QStringList* pOffered = nullptr) {
    return [strAnswer, pOffered](QDialog* p) {
        auto* pDlg = qobject_cast<QFileDialog*>(p);
        ASSERT_TRUE(pDlg);
        if (pOffered) {
            *pOffered = pDlg->selectedFiles();
        }
        pDlg->selectFile(strAnswer);
        pDlg->QDialog::accept();
    };
}

// A document with one or more views of 800 x 600, shown on the offscreen platform, driven by
// mouse and key events sent to the views as the window system would send them.
class ViewTest : public testing::Test {
protected:
    static constexpr int VIEW_CX = 800;
    static constexpr int VIEW_CY = 600;

    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_pDoc = std::make_unique<CTesseraDoc>(m_dir.filePath("tessera.ini"));
        // The fixture owns the document; it must not delete itself with its last view.
        m_pDoc->m_bAutoDelete = FALSE;
        CTesseraDocTestAccess::SetCanvasSize(*m_pDoc, CSize(1000, 1000));
        // Every step stays countable.
        CTesseraDocTestAccess::History(*m_pDoc).m_bFiniteUndo = FALSE;
        m_pView = AddView();
    }

    void TearDown() override {
        m_views.clear();
        m_pDoc.reset();
    }

    CTesseraView* AddView() {
        auto pView = std::make_unique<CTesseraView>();
        m_pDoc->AddView(pView.get());
        pView->resize(VIEW_CX, VIEW_CY);
        pView->show();
        pView->OnInitialUpdate();
        m_views.push_back(std::move(pView));
        return m_views.back().get();
    }

    CTesseraView* View(CTesseraView* pView) const { return pView ? pView : m_pView; }

    void SendMouse(CTesseraView* pView, QEvent::Type type, QPoint pt, Qt::MouseButton button,
                   Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
        QWidget* pViewport = View(pView)->viewport();
        QMouseEvent e(type, QPointF(pt), pViewport->mapToGlobal(QPointF(pt)), button, buttons,
                      modifiers);
        QApplication::sendEvent(pViewport, &e);
    }
    void Press(QPoint pt, Qt::KeyboardModifiers mods = Qt::NoModifier,
               CTesseraView* pView = nullptr) {
        SendMouse(pView, QEvent::MouseButtonPress, pt, Qt::LeftButton, Qt::LeftButton, mods);
        m_bDown = true;
    }
    void Release(QPoint pt, Qt::KeyboardModifiers mods = Qt::NoModifier,
                 CTesseraView* pView = nullptr) {
        SendMouse(pView, QEvent::MouseButtonRelease, pt, Qt::LeftButton, Qt::NoButton, mods);
        m_bDown = false;
    }
    void Move(QPoint pt, CTesseraView* pView = nullptr) {
        SendMouse(pView, QEvent::MouseMove, pt, Qt::NoButton,
                  m_bDown ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    }
    void Click(QPoint pt, Qt::KeyboardModifiers mods = Qt::NoModifier,
               CTesseraView* pView = nullptr) {
        Press(pt, mods, pView);
        Release(pt, mods, pView);
    }
    // Press, release, double click, release: what a widget receives for a double click.
    void DoubleClick(QPoint pt, CTesseraView* pView = nullptr) {
        Click(pt, Qt::NoModifier, pView);
        SendMouse(pView, QEvent::MouseButtonDblClick, pt, Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
        SendMouse(pView, QEvent::MouseButtonRelease, pt, Qt::LeftButton, Qt::NoButton,
                  Qt::NoModifier);
    }
    // Press at from, moves in nSteps to to, release at to.
    void Drag(QPoint from, QPoint to, int nSteps = 4, CTesseraView* pView = nullptr) {
        Press(from, Qt::NoModifier, pView);
        for (int i = 1; i <= nSteps; ++i) {
            Move(from + (to - from) * i / nSteps, pView);
        }
        Release(to, Qt::NoModifier, pView);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier,
             CTesseraView* pView = nullptr) {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(View(pView), &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods);
        QApplication::sendEvent(View(pView), &release);
    }

    BOOL IsEnabled(UINT nID, CTesseraView* pView = nullptr) {
        CCmdUI ui(nID);
        ui.DoUpdate(View(pView), TRUE);
        return ui.m_bEnabled;
    }
    void Command(UINT nID, CTesseraView* pView = nullptr) { View(pView)->ExecuteCommand(nID); }

    // The screen image as currently shown, repainted first if anything changed.
    const QImage& Screen(CTesseraView* pView = nullptr) {
        View(pView)->UpdateWindow();
        return View(pView)->GetScreen();
    }

    CSelectMode& Sel(CTesseraView* pView = nullptr) { return View(pView)->m_selectMode; }
    int HistoryCount() const { return m_pDoc->GetHistory().GetCount(); }

    // Elements added directly; the document lays them out on the next paint.
    CClassIcon* AddClass(int x, int y, const char* pszName = "class") {
        return m_pDoc->AddIcon(CString(pszName), x, y, ICON_CLASS, TRUE);
    }
    CFreeLine* AddFreeLine(std::initializer_list<CPoint> points) {
        CList<CPoint> list;
        for (const CPoint& pt : points) {
            list.AddTail(pt);
        }
        return m_pDoc->AddFreeLine(LINE_SOLID, FALSE, FALSE, list);
    }
    CLinkLine* AddLink(CClassIcon* pFrom, CClassIcon* pTo, std::initializer_list<CPoint> bends) {
        CList<CPoint> list;
        for (const CPoint& pt : bends) {
            list.AddTail(pt);
        }
        return m_pDoc->AddLink(pFrom, pTo, list, END_ASSOCIATION, LINE_SOLID);
    }

    static std::vector<CPoint> Points(const CList<CPoint>& list) {
        std::vector<CPoint> v;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            v.push_back(list.GetNext(pos));
        }
        return v;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CTesseraDoc> m_pDoc;
    std::vector<std::unique_ptr<CTesseraView>> m_views;
    CTesseraView* m_pView = nullptr;
    bool m_bDown = false;
};
