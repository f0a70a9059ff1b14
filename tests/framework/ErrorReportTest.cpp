/*
 * Checks how failures turn into user-visible texts and where those texts go. Tests throw inside a
 * guarded call, a view's handlers or an application's start-up, and a capture object collects what
 * is reported while it lives. Captures nest, so the innermost one receives the text, and a running
 * application puts its own message box in front of them. With no reporter at all the text goes to
 * stderr.
 */
#include "ReportCapture.h"

#include "core/CException.h"
#include "core/GuardedCall.h"
#include "framework/CScrollView.h"
#include "framework/CWinApp.h"

#include <QApplication>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <string>

namespace {

QString U(const char* psz) {
    return QString::fromUtf8(psz);
}

TEST(ErrorReportTest, EachFailureBecomesOneTextForTheReporter) {
    // The two standard allocation failures must give the same text as CMemoryException. Both
    // derive from std::exception, so they have to be recognised before the general case, which
    // would append what() in brackets as it does for "boom".
    const struct {
        const char* pszName;
        std::function<void()> fnThrow;
        QStringList expected;
    } cases[] = {
        {"archive",
         [] { throw CArchiveException(CArchiveException::badClass, U("不明なクラス")); },
         {U("ファイルの形式が正しくありません: 不明なクラス")}},
        {"file", [] { throw CFileException("a.cdg", U("読めません")); }, {U("a.cdg: 読めません")}},
        {"memory", [] { throw CMemoryException(); }, {U("メモリが不足しています。")}},
        {"bad_alloc", [] { throw std::bad_alloc(); }, {U("メモリが不足しています。")}},
        {"bad_array_new_length",
         [] { throw std::bad_array_new_length(); },
         {U("メモリが不足しています。")}},
        {"std::exception",
         [] { throw std::runtime_error("boom"); },
         {U("予期しないエラーが発生しました。 (boom)")}},
        {"anything else", [] { throw 42; }, {U("予期しないエラーが発生しました。")}},
        // Told already, by whoever threw it.
        {"user", [] { throw CUserException(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // A new capture for each case starts with an empty list, so the comparison covers this
        // failure alone.
        CReportCapture reports;
        // The result is FALSE for CUserException as well: the call failed, even though no text is
        // reported.
        EXPECT_FALSE(GuardedCall(c.fnThrow));
        EXPECT_EQ(reports.m_reports, c.expected);
    }
    CReportCapture reports;
    EXPECT_TRUE(GuardedCall([] {}));
    EXPECT_TRUE(reports.m_reports.isEmpty());
    // Outside a catch block there is nothing to tell.
    EXPECT_EQ(CurrentExceptionText(), QString());
}

TEST(ErrorReportTest, ReportersNestAndWithoutOneALineGoesToStderr) {
    {
        CReportCapture outer;
        {
            // When the inner capture goes out of scope, the outer one must be in charge again,
            // having seen nothing of the inner report.
            CReportCapture inner;
            CMemoryException().ReportError();
            EXPECT_EQ(inner.m_reports, QStringList{U("メモリが不足しています。")});
        }
        ReportErrorText(U("外"));
        EXPECT_EQ(outer.m_reports, QStringList{U("外")});
    }
    testing::internal::CaptureStderr();
    // The line break inside the text becomes a space, so one report stays one line on stderr.
    ReportErrorText(U("一行目\n二行目"));
    const std::string strErr = testing::internal::GetCapturedStderr();
    const std::string strLine = U("一行目 二行目\n").toStdString();
    // Guards the subtraction below, which would wrap around if the output were shorter than the
    // expected line.
    ASSERT_GE(strErr.size(), strLine.size());
    // Compares the tail alone, so text in front of the message on the same line is allowed. The
    // count of line breaks then rules out a second line.
    EXPECT_EQ(strErr.substr(strErr.size() - strLine.size()), strLine) << strErr;
    EXPECT_EQ(std::count(strErr.begin(), strErr.end(), '\n'), 1) << strErr;
}

// Fails in every handler it has: a paint, a press and a key.
class CFailingView : public CScrollView {
public:
    void OnDraw(CDC*) override {
        // Counted before the throw, so failed draws are included.
        ++m_nDraws;
        throw CArchiveException(CArchiveException::generic, U("描画"));
    }
    void OnLButtonDown(UINT, CPoint) override { throw std::bad_alloc(); }
    void OnKeyDown(UINT, UINT, UINT) override { throw CFileException("k", U("キー")); }
    int m_nDraws = 0;
};

TEST(ErrorReportTest, AFailingPaintOrEventHandlerIsReportedAndTheViewGoesOn) {
    CFailingView view;
    view.resize(200, 150);
    view.SetScrollSizes(MM_TEXT, CSize(1000, 1000));
    view.show();
    // Installed after show(), so the list starts with the repaint requested below.
    CReportCapture reports;

    view.Invalidate();
    EXPECT_NO_THROW(view.UpdateWindow());
    // One draw in total: UpdateWindow paints at once, and a failed paint is not tried again by
    // itself.
    EXPECT_EQ(view.m_nDraws, 1);
    EXPECT_EQ(reports.Take(), QStringList{U("ファイルの形式が正しくありません: 描画")});

    QWidget* pViewport = view.viewport();
    const QPointF pos(12, 34);
    // The press goes to the viewport and the key to the view itself. sendEvent delivers directly,
    // so an exception that a handler let out would surface at these calls.
    QMouseEvent press(QEvent::MouseButtonPress, pos, pViewport->mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    EXPECT_NO_THROW(QApplication::sendEvent(pViewport, &press));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_NO_THROW(QApplication::sendEvent(&view, &key));
    // The paint error is absent here because the earlier Take emptied the list.
    EXPECT_EQ(reports.Take(), (QStringList{U("メモリが不足しています。"), U("k: キー")}));
}

// An editor whose start-up fails with a report, then with a question.
class CFailingStartApp : public CWinApp {
public:
    CFailingStartApp() : CWinApp("test") {}
    // Notes whether the application already counts as running, reports an error while it does, and
    // then refuses to start, which makes Run return 1.
    BOOL InitInstance() override {
        m_bRunningAtStart = IsRunning();
        CFileException("a.cdg", U("読めません")).ReportError();
        return FALSE;
    }
    // Records the box and answers at once; a real modal box would wait for a user.
    int DoMessageBox(const QString& strPrompt, UINT nType) override {
        m_boxes.push_back({strPrompt, nType});
        return IDOK;
    }
    struct CBox {
        QString strText;
        UINT nType;
    };
    std::vector<CBox> m_boxes;
    BOOL m_bRunningAtStart = FALSE;
};

TEST(ErrorReportTest, TheRunningEditorReportsInItsMessageBoxAndOnlyWhileItRuns) {
    // Created before the application, so it is the reporter that takes over again when Run ends.
    CReportCapture reports;
    CFailingStartApp app;
    EXPECT_FALSE(app.IsRunning());
    EXPECT_EQ(app.Run(), 1);
    EXPECT_TRUE(app.m_bRunningAtStart);
    EXPECT_FALSE(app.IsRunning());
    ASSERT_EQ(app.m_boxes.size(), 1u);
    EXPECT_EQ(app.m_boxes[0].strText, U("a.cdg: 読めません"));
    EXPECT_EQ(app.m_boxes[0].nType, UINT(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_TRUE(reports.m_reports.isEmpty());

    // Once the editor has stopped, reports reach the reporter installed before it, and a
    // question is told there and answered the safe way, without a box.
    CMemoryException().ReportError();
    // No box is opened any more: the prompt goes to the reporter, and a yes/no/cancel question
    // counts as cancelled.
    EXPECT_EQ(CWinApp::ShowMessageBox(U("保存しますか?"), MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(app.m_boxes.size(), 1u);
    EXPECT_EQ(reports.m_reports, (QStringList{U("メモリが不足しています。"), U("保存しますか?")}));
}

} // namespace
