<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="ja_JP">
<context>
    <name></name>
    <message id="AFX_IDS_APP_TITLE">
        <source>Tessera</source>
        <translation>Tessera</translation>
    </message>
    <message id="AFX_IDS_IDLEMESSAGE">
        <source>ﾚﾃﾞｨ</source>
        <translation>ﾚﾃﾞｨ</translation>
    </message>
    <message id="AFX_IDS_MDICHILD">
        <source>指定のｳｨﾝﾄﾞｳを表示</source>
        <translation>指定のｳｨﾝﾄﾞｳを表示</translation>
    </message>
    <message id="AFX_IDS_SCCLOSE">
        <source>作業中のｳｨﾝﾄﾞｳを閉じ、変更したﾌｧｲﾙの保存を指示</source>
        <translation>作業中のｳｨﾝﾄﾞｳを閉じ、変更したﾌｧｲﾙの保存を指示</translation>
    </message>
    <message id="AFX_IDS_SCMAXIMIZE">
        <source>ｳｨﾝﾄﾞｳを最大化する</source>
        <translation>ｳｨﾝﾄﾞｳを最大化する</translation>
    </message>
    <message id="AFX_IDS_SCMINIMIZE">
        <source>ｳｨﾝﾄﾞｳを最小化する</source>
        <translation>ｳｨﾝﾄﾞｳを最小化する</translation>
    </message>
    <message id="AFX_IDS_SCMOVE">
        <source>ｳｨﾝﾄﾞｳの位置を変更</source>
        <translation>ｳｨﾝﾄﾞｳの位置を変更</translation>
    </message>
    <message id="AFX_IDS_SCNEXTWINDOW">
        <source>次のｳｨﾝﾄﾞｳに切り替える</source>
        <translation>次のｳｨﾝﾄﾞｳに切り替える</translation>
    </message>
    <message id="AFX_IDS_SCPREVWINDOW">
        <source>前のｳｨﾝﾄﾞｳに切り替える</source>
        <translation>前のｳｨﾝﾄﾞｳに切り替える</translation>
    </message>
    <message id="AFX_IDS_SCRESTORE">
        <source>ｳｨﾝﾄﾞｳを通常のｻｲｽﾞに戻す</source>
        <translation>ｳｨﾝﾄﾞｳを通常のｻｲｽﾞに戻す</translation>
    </message>
    <message id="AFX_IDS_SCSIZE">
        <source>ｳｨﾝﾄﾞｳのｻｲｽﾞを変更</source>
        <translation>ｳｨﾝﾄﾞｳのｻｲｽﾞを変更</translation>
    </message>
    <message id="AFX_IDS_SCTASKLIST">
        <source>ｱﾌﾟﾘｹｰｼｮﾝの切り替え</source>
        <translation>ｱﾌﾟﾘｹｰｼｮﾝの切り替え</translation>
    </message>
    <message id="IDR_MAINFRAME">
        <source>Tessera</source>
        <translation>Tessera</translation>
    </message>
    <message id="IDR_TESSERATYPE">
        <source>
Tessera
Tessera
Tessera ﾌｧｲﾙ (*.cdg)
.cdg
Tessera.Document
Tessera Document</source>
        <translation>
Tessera
Tessera
Tessera ﾌｧｲﾙ (*.cdg)
.cdg
Tessera.Document
Tessera Document</translation>
    </message>
    <message id="ID_ADD_ACTOR">
        <source>ｱｸﾀｰ
ｱｸﾀｰ</source>
        <translation>ｱｸﾀｰ
ｱｸﾀｰ</translation>
    </message>
    <message id="ID_ADD_AGGREGATION">
        <source>集約
集約</source>
        <translation>集約
集約</translation>
    </message>
    <message id="ID_ADD_ASSOCIATION">
        <source>関連
関連</source>
        <translation>関連
関連</translation>
    </message>
    <message id="ID_ADD_CLASS">
        <source>ｸﾗｽ
ｸﾗｽ</source>
        <translation>ｸﾗｽ
ｸﾗｽ</translation>
    </message>
    <message id="ID_ADD_COMPOSITION">
        <source>ｺﾝﾎﾟｼﾞｼｮﾝ
ｺﾝﾎﾟｼﾞｼｮﾝ</source>
        <translation>ｺﾝﾎﾟｼﾞｼｮﾝ
ｺﾝﾎﾟｼﾞｼｮﾝ</translation>
    </message>
    <message id="ID_ADD_DECISION">
        <source>ﾃﾞｼｼﾞｮﾝ/ﾏｰｼﾞ
ﾃﾞｼｼﾞｮﾝ/ﾏｰｼﾞ</source>
        <translation>ﾃﾞｼｼﾞｮﾝ/ﾏｰｼﾞ
ﾃﾞｼｼﾞｮﾝ/ﾏｰｼﾞ</translation>
    </message>
    <message id="ID_ADD_DEPENDENCY">
        <source>依存
依存</source>
        <translation>依存
依存</translation>
    </message>
    <message id="ID_ADD_DIRECTED_ASSOCIATION">
        <source>関連
関連</source>
        <translation>関連
関連</translation>
    </message>
    <message id="ID_ADD_FINAL_STATE">
        <source>終了状態
終了状態</source>
        <translation>終了状態
終了状態</translation>
    </message>
    <message id="ID_ADD_FORK_H">
        <source>ﾌｫｰｸ/ｼﾞｮｲﾝ
ﾌｫｰｸ/ｼﾞｮｲﾝ</source>
        <translation>ﾌｫｰｸ/ｼﾞｮｲﾝ
ﾌｫｰｸ/ｼﾞｮｲﾝ</translation>
    </message>
    <message id="ID_ADD_FORK_V">
        <source>ﾌｫｰｸ/ｼﾞｮｲﾝ
ﾌｫｰｸ/ｼﾞｮｲﾝ</source>
        <translation>ﾌｫｰｸ/ｼﾞｮｲﾝ
ﾌｫｰｸ/ｼﾞｮｲﾝ</translation>
    </message>
    <message id="ID_ADD_FREELINE">
        <source>補助線の追加
補助線</source>
        <translation>補助線の追加
補助線</translation>
    </message>
    <message id="ID_ADD_FREELINE_ARROW">
        <source>補助線の追加
補助線</source>
        <translation>補助線の追加
補助線</translation>
    </message>
    <message id="ID_ADD_GENERALIZATION">
        <source>汎化
汎化</source>
        <translation>汎化
汎化</translation>
    </message>
    <message id="ID_ADD_INITIAL_STATE">
        <source>開始状態
開始状態</source>
        <translation>開始状態
開始状態</translation>
    </message>
    <message id="ID_ADD_INTERFACE">
        <source>ｲﾝﾀｰﾌｪｰｽ
ｲﾝﾀｰﾌｪｰｽ</source>
        <translation>ｲﾝﾀｰﾌｪｰｽ
ｲﾝﾀｰﾌｪｰｽ</translation>
    </message>
    <message id="ID_ADD_NOTE">
        <source>ﾉｰﾄ
ﾉｰﾄ</source>
        <translation>ﾉｰﾄ
ﾉｰﾄ</translation>
    </message>
    <message id="ID_ADD_OBJECT">
        <source>ｵﾌﾞｼﾞｪｸﾄ
ｵﾌﾞｼﾞｪｸﾄ</source>
        <translation>ｵﾌﾞｼﾞｪｸﾄ
ｵﾌﾞｼﾞｪｸﾄ</translation>
    </message>
    <message id="ID_ADD_PACKAGE">
        <source>ﾊﾟｯｹｰｼﾞ
ﾊﾟｯｹｰｼﾞ</source>
        <translation>ﾊﾟｯｹｰｼﾞ
ﾊﾟｯｹｰｼﾞ</translation>
    </message>
    <message id="ID_ADD_SIGNAL_RECEIVE">
        <source>ｼｸﾞﾅﾙ(受信)
ｼｸﾞﾅﾙ(受信)</source>
        <translation>ｼｸﾞﾅﾙ(受信)
ｼｸﾞﾅﾙ(受信)</translation>
    </message>
    <message id="ID_ADD_SIGNAL_SEND">
        <source>ｼｸﾞﾅﾙ(送信)
ｼｸﾞﾅﾙ(送信)</source>
        <translation>ｼｸﾞﾅﾙ(送信)
ｼｸﾞﾅﾙ(送信)</translation>
    </message>
    <message id="ID_ADD_STATE">
        <source>状態/ｱｸｼｮﾝ状態
状態/ｱｸｼｮﾝ状態</source>
        <translation>状態/ｱｸｼｮﾝ状態
状態/ｱｸｼｮﾝ状態</translation>
    </message>
    <message id="ID_ADD_TEXT">
        <source>文字の追加
文字</source>
        <translation>文字の追加
文字</translation>
    </message>
    <message id="ID_ADD_USECASE">
        <source>ﾕｰｽｹｰｽ
ﾕｰｽｹｰｽ</source>
        <translation>ﾕｰｽｹｰｽ
ﾕｰｽｹｰｽ</translation>
    </message>
    <message id="ID_ALIGN_BOTTOM">
        <source>下を揃える
下を揃える</source>
        <translation>下を揃える
下を揃える</translation>
    </message>
    <message id="ID_ALIGN_LEFT">
        <source>左端を揃える
左端を揃える</source>
        <translation>左端を揃える
左端を揃える</translation>
    </message>
    <message id="ID_ALIGN_RIGHT">
        <source>右端を揃える
右端を揃える</source>
        <translation>右端を揃える
右端を揃える</translation>
    </message>
    <message id="ID_ALIGN_TOP">
        <source>上を揃える
上を揃える</source>
        <translation>上を揃える
上を揃える</translation>
    </message>
    <message id="ID_APP_ABOUT">
        <source>ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示
ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示
ﾊﾞｰｼﾞｮﾝ情報</translation>
    </message>
    <message id="ID_APP_EXIT">
        <source>ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示
終了</source>
        <translation>ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示
終了</translation>
    </message>
    <message id="ID_ARRANGE">
        <source>選択したｱｲｺﾝ(選択がなければすべて)を自動配置
自動配置</source>
        <translation>選択したｱｲｺﾝ(選択がなければすべて)を自動配置
自動配置</translation>
    </message>
    <message id="ID_BITMAP_EXPORT">
        <source>作業中のﾌｧｲﾙをﾋﾞｯﾄﾏｯﾌﾟで保存</source>
        <translation>作業中のﾌｧｲﾙをﾋﾞｯﾄﾏｯﾌﾟで保存</translation>
    </message>
    <message id="ID_EDIT_COPY">
        <source>選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存
ｺﾋﾟｰ</source>
        <translation>選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存
ｺﾋﾟｰ</translation>
    </message>
    <message id="ID_EDIT_CUT">
        <source>選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存
切り取り</source>
        <translation>選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存
切り取り</translation>
    </message>
    <message id="ID_EDIT_PASTE">
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け
貼り付け</source>
        <translation>ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け
貼り付け</translation>
    </message>
    <message id="ID_EDIT_REDO">
        <source>直前に行った動作を繰り返す
繰り返す</source>
        <translation>直前に行った動作を繰り返す
繰り返す</translation>
    </message>
    <message id="ID_EDIT_SELECT_ALL">
        <source>すべてを選択
すべて選択</source>
        <translation>すべてを選択
すべて選択</translation>
    </message>
    <message id="ID_EDIT_UNDO">
        <source>直前に行った動作を元に戻す
元に戻す</source>
        <translation>直前に行った動作を元に戻す
元に戻す</translation>
    </message>
    <message id="ID_FILE_CLOSE">
        <source>作業中のﾌｧｲﾙを閉じる
閉じる</source>
        <translation>作業中のﾌｧｲﾙを閉じる
閉じる</translation>
    </message>
    <message id="ID_FILE_MRU_FILE1">
        <source>指定のﾌｧｲﾙを開く</source>
        <translation>指定のﾌｧｲﾙを開く</translation>
    </message>
    <message id="ID_FILE_NEW">
        <source>新規にﾌｧｲﾙを作成
新規ﾌｧｲﾙ</source>
        <translation>新規にﾌｧｲﾙを作成
新規ﾌｧｲﾙ</translation>
    </message>
    <message id="ID_FILE_OPEN">
        <source>既存のﾌｧｲﾙを開く
開く</source>
        <translation>既存のﾌｧｲﾙを開く
開く</translation>
    </message>
    <message id="ID_FILE_PAGE_SETUP">
        <source>用紙、向き、余白を設定
ﾍﾟｰｼﾞ設定</source>
        <translation>用紙、向き、余白を設定
ﾍﾟｰｼﾞ設定</translation>
    </message>
    <message id="ID_FILE_PRINT">
        <source>作業中のﾌｧｲﾙを印刷
印刷</source>
        <translation>作業中のﾌｧｲﾙを印刷
印刷</translation>
    </message>
    <message id="ID_FILE_PRINT_PREVIEW">
        <source>印刷結果を画面に表示
印刷ﾌﾟﾚﾋﾞｭｰ</source>
        <translation>印刷結果を画面に表示
印刷ﾌﾟﾚﾋﾞｭｰ</translation>
    </message>
    <message id="ID_FILE_SAVE">
        <source>作業中のﾌｧｲﾙを上書きして保存
保存</source>
        <translation>作業中のﾌｧｲﾙを上書きして保存
保存</translation>
    </message>
    <message id="ID_FILE_SAVE_AS">
        <source>作業中のﾌｧｲﾙを新しい名前で保存
名前をつけて保存</source>
        <translation>作業中のﾌｧｲﾙを新しい名前で保存
名前をつけて保存</translation>
    </message>
    <message id="ID_FONT">
        <source>ﾌｫﾝﾄを変更</source>
        <translation>ﾌｫﾝﾄを変更</translation>
    </message>
    <message id="ID_INDICATOR_CAPS">
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message id="ID_INDICATOR_KANA">
        <source>ｶﾅ</source>
        <translation>ｶﾅ</translation>
    </message>
    <message id="ID_INDICATOR_NUM">
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message id="ID_INDICATOR_SCRL">
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message id="ID_LINK_REVERSE">
        <source>選択した関連線の両端を入れ替えて向きを反転
向きを反転</source>
        <translation>選択した関連線の両端を入れ替えて向きを反転
向きを反転</translation>
    </message>
    <message id="ID_NEXT_PANE">
        <source>次のｳｨﾝﾄﾞｳに切り替える
次のﾍﾟｲﾝ</source>
        <translation>次のｳｨﾝﾄﾞｳに切り替える
次のﾍﾟｲﾝ</translation>
    </message>
    <message id="ID_PICTURE_EXPORT">
        <source>作業中のﾌｧｲﾙを PNG, SVG, PDF, PlantUML または Mermaid で保存</source>
        <translation>作業中のﾌｧｲﾙを PNG, SVG, PDF, PlantUML または Mermaid で保存</translation>
    </message>
    <message id="ID_PREV_PANE">
        <source>前のｳｨﾝﾄﾞｳに切り替える
前のﾍﾟｲﾝ</source>
        <translation>前のｳｨﾝﾄﾞｳに切り替える
前のﾍﾟｲﾝ</translation>
    </message>
    <message id="ID_PROPERTIES">
        <source>ﾌﾟﾛﾊﾟﾃｨを開く
ﾌﾟﾛﾊﾟﾃｨ</source>
        <translation>ﾌﾟﾛﾊﾟﾃｨを開く
ﾌﾟﾛﾊﾟﾃｨ</translation>
    </message>
    <message id="ID_RELATED_DOCUMENT">
        <source>関連ﾄﾞｷｭﾒﾝﾄを開く
関連ﾄﾞｷｭﾒﾝﾄ</source>
        <translation>関連ﾄﾞｷｭﾒﾝﾄを開く
関連ﾄﾞｷｭﾒﾝﾄ</translation>
    </message>
    <message id="ID_SET_COLOR">
        <source>ｶﾗｰの設定
ｶﾗｰ</source>
        <translation>ｶﾗｰの設定
ｶﾗｰ</translation>
    </message>
    <message id="ID_SET_TEXT_COLOR">
        <source>ﾃｷｽﾄｶﾗｰの設定
ﾃｷｽﾄｶﾗｰ</source>
        <translation>ﾃｷｽﾄｶﾗｰの設定
ﾃｷｽﾄｶﾗｰ</translation>
    </message>
    <message id="ID_VIEW_STATUS_BAR">
        <source>ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示
ｽﾃｰﾀｽ ﾊﾞｰの表示切り替え</source>
        <translation>ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示
ｽﾃｰﾀｽ ﾊﾞｰの表示切り替え</translation>
    </message>
    <message id="ID_VIEW_TOOLBAR">
        <source>ﾂｰﾙ ﾊﾞｰの 表示/非表示
ﾂｰﾙ ﾊﾞｰの表示切り替え</source>
        <translation>ﾂｰﾙ ﾊﾞｰの 表示/非表示
ﾂｰﾙ ﾊﾞｰの表示切り替え</translation>
    </message>
    <message id="ID_VIEW_ZOOM_100">
        <source>表示を実際のｻｲｽﾞ (100%) に戻す
実際のｻｲｽﾞ</source>
        <translation>表示を実際のｻｲｽﾞ (100%) に戻す
実際のｻｲｽﾞ</translation>
    </message>
    <message id="ID_VIEW_ZOOM_FIT_CANVAS">
        <source>ｷｬﾝﾊﾞｽ全体がｳｨﾝﾄﾞｳに収まるように表示
ｷｬﾝﾊﾞｽ全体</source>
        <translation>ｷｬﾝﾊﾞｽ全体がｳｨﾝﾄﾞｳに収まるように表示
ｷｬﾝﾊﾞｽ全体</translation>
    </message>
    <message id="ID_VIEW_ZOOM_FIT_CONTENT">
        <source>すべての図形がｳｨﾝﾄﾞｳに収まるように表示
図形全体</source>
        <translation>すべての図形がｳｨﾝﾄﾞｳに収まるように表示
図形全体</translation>
    </message>
    <message id="ID_VIEW_ZOOM_IN">
        <source>表示を拡大
拡大</source>
        <translation>表示を拡大
拡大</translation>
    </message>
    <message id="ID_VIEW_ZOOM_OUT">
        <source>表示を縮小
縮小</source>
        <translation>表示を縮小
縮小</translation>
    </message>
    <message id="ID_WINDOW_ARRANGE">
        <source>ｳｨﾝﾄﾞｳの下部にｱｲｺﾝを整列
ｱｲｺﾝの整列</source>
        <translation>ｳｨﾝﾄﾞｳの下部にｱｲｺﾝを整列
ｱｲｺﾝの整列</translation>
    </message>
    <message id="ID_WINDOW_CASCADE">
        <source>ｳｨﾝﾄﾞｳを重ねて表示
重ねて表示</source>
        <translation>ｳｨﾝﾄﾞｳを重ねて表示
重ねて表示</translation>
    </message>
    <message id="ID_WINDOW_NEW">
        <source>作業中のｳｨﾝﾄﾞｳを複写して表示
新規ｳｨﾝﾄﾞｳ</source>
        <translation>作業中のｳｨﾝﾄﾞｳを複写して表示
新規ｳｨﾝﾄﾞｳ</translation>
    </message>
    <message id="ID_WINDOW_TILE_HORZ">
        <source>ｳｨﾝﾄﾞｳを並べて表示
並べて表示</source>
        <translation>ｳｨﾝﾄﾞｳを並べて表示
並べて表示</translation>
    </message>
    <message id="arrange.leftToRight">
        <source>左から右</source>
        <translation>左から右</translation>
    </message>
    <message id="arrange.prompt">
        <source>向き:</source>
        <translation>向き:</translation>
    </message>
    <message id="arrange.title">
        <source>自動配置</source>
        <translation>自動配置</translation>
    </message>
    <message id="arrange.topToBottom">
        <source>上から下</source>
        <translation>上から下</translation>
    </message>
    <message id="export.mermaidTooLong">
        <source>Mermaid のテキストは %1 文字で、Mermaid が既定で描く %2 文字を超えています。描くには Mermaid の maxTextSize を大きくしてください。</source>
        <translation>Mermaid のテキストは %1 文字で、Mermaid が既定で描く %2 文字を超えています。描くには Mermaid の maxTextSize を大きくしてください。</translation>
    </message>
    <message id="export.openDocument">
        <source>開いている文書のファイルなので置き換えません。</source>
        <translation>開いている文書のファイルなので置き換えません。</translation>
    </message>
    <message id="export.unknownExtension">
        <source>拡張子「%1」の形式では出力できません。出力できる形式は %2 です。</source>
        <translation>拡張子「%1」の形式では出力できません。出力できる形式は %2 です。</translation>
    </message>
    <message id="export.writtenWithNotice">
        <source>図を %1 に出力しました。
%2</source>
        <translation>図を %1 に出力しました。
%2</translation>
    </message>
    <message id="headless.standardOutput">
        <source>標準出力</source>
        <translation>標準出力</translation>
    </message>
    <message id="headless.unfinishedSave">
        <source>保存が途中で終わっています。新しい内容は %1 にあります。</source>
        <translation>保存が途中で終わっています。新しい内容は %1 にあります。</translation>
    </message>
    <message id="import.choosePrompt">
        <source>%1 には図が複数あります。取り込む図を選んでください:</source>
        <translation>%1 には図が複数あります。取り込む図を選んでください:</translation>
    </message>
    <message id="import.chooseTitle">
        <source>図の選択</source>
        <translation>図の選択</translation>
    </message>
    <message id="import.failed">
        <source>%1 を取り込めませんでした。
%2</source>
        <translation>%1 を取り込めませんでした。
%2</translation>
    </message>
    <message id="import.filterAll">
        <source>すべてのﾌｧｲﾙ (*)</source>
        <translation>すべてのﾌｧｲﾙ (*)</translation>
    </message>
    <message id="import.filterDiagramText">
        <source>図のﾃｷｽﾄ (*.puml *.plantuml *.pu *.iuml *.wsd *.mmd *.mermaid *.md)</source>
        <translation>図のﾃｷｽﾄ (*.puml *.plantuml *.pu *.iuml *.wsd *.mmd *.mermaid *.md)</translation>
    </message>
    <message id="import.filterMarkdown">
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message id="import.filterMermaid">
        <source>Mermaid (*.mmd *.mermaid)</source>
        <translation>Mermaid (*.mmd *.mermaid)</translation>
    </message>
    <message id="import.filterPlantUml">
        <source>PlantUML (*.puml *.plantuml *.pu *.iuml *.wsd)</source>
        <translation>PlantUML (*.puml *.plantuml *.pu *.iuml *.wsd)</translation>
    </message>
    <message id="import.openTitle">
        <source>開く</source>
        <translation>開く</translation>
    </message>
    <message id="import.reportSummary">
        <source>%1 を取り込みました。取り込めなかった行が %2 か所あります(詳細を表示)。</source>
        <translation>%1 を取り込みました。取り込めなかった行が %2 か所あります(詳細を表示)。</translation>
    </message>
    <message id="import.reportTitle">
        <source>取り込み</source>
        <translation>取り込み</translation>
    </message>
    <message id="menu.ID_ADD_ASSOCIATION">
        <source>関連の作成(&amp;L)	Ctrl+L</source>
        <translation>関連の作成(&amp;L)	Ctrl+L</translation>
    </message>
    <message id="menu.ID_ADD_CLASS">
        <source>クラスの追加(&amp;K)	Ctrl+K</source>
        <translation>クラスの追加(&amp;K)	Ctrl+K</translation>
    </message>
    <message id="menu.ID_ADD_FREELINE_ARROW">
        <source>フリーラインの追加(&amp;F)</source>
        <translation>フリーラインの追加(&amp;F)</translation>
    </message>
    <message id="menu.ID_ADD_NOTE">
        <source>ノートの追加(&amp;N)</source>
        <translation>ノートの追加(&amp;N)</translation>
    </message>
    <message id="menu.ID_ADD_OBJECT">
        <source>オブジェクトの追加(&amp;O)</source>
        <translation>オブジェクトの追加(&amp;O)</translation>
    </message>
    <message id="menu.ID_ADD_PACKAGE">
        <source>パッケージの追加(&amp;P)</source>
        <translation>パッケージの追加(&amp;P)</translation>
    </message>
    <message id="menu.ID_ADD_TEXT">
        <source>文字の追加(&amp;S)</source>
        <translation>文字の追加(&amp;S)</translation>
    </message>
    <message id="menu.ID_ADD_USECASE">
        <source>ユースケースの追加(&amp;U)</source>
        <translation>ユースケースの追加(&amp;U)</translation>
    </message>
    <message id="menu.ID_APP_ABOUT">
        <source>Tessera のﾊﾞｰｼﾞｮﾝ情報(&amp;A)...</source>
        <translation>Tessera のﾊﾞｰｼﾞｮﾝ情報(&amp;A)...</translation>
    </message>
    <message id="menu.ID_APP_EXIT">
        <source>ｱﾌﾟﾘｹｰｼｮﾝの終了(&amp;X)</source>
        <translation>ｱﾌﾟﾘｹｰｼｮﾝの終了(&amp;X)</translation>
    </message>
    <message id="menu.ID_ARRANGE">
        <source>自動配置(&amp;Y)...</source>
        <translation>自動配置(&amp;Y)...</translation>
    </message>
    <message id="menu.ID_BITMAP_EXPORT">
        <source>ﾋﾞｯﾄﾏｯﾌﾟ出力(&amp;B)...</source>
        <translation>ﾋﾞｯﾄﾏｯﾌﾟ出力(&amp;B)...</translation>
    </message>
    <message id="menu.ID_DELETE">
        <source>削除(&amp;D)	Delete</source>
        <translation>削除(&amp;D)	Delete</translation>
    </message>
    <message id="menu.ID_EDIT_COPY">
        <source>ｺﾋﾟｰ(&amp;C)	Ctrl+C</source>
        <translation>ｺﾋﾟｰ(&amp;C)	Ctrl+C</translation>
    </message>
    <message id="menu.ID_EDIT_CUT">
        <source>切り取り(&amp;T)	Ctrl+X</source>
        <translation>切り取り(&amp;T)	Ctrl+X</translation>
    </message>
    <message id="menu.ID_EDIT_PASTE">
        <source>貼り付け(&amp;P)	Ctrl+V</source>
        <translation>貼り付け(&amp;P)	Ctrl+V</translation>
    </message>
    <message id="menu.ID_EDIT_REDO">
        <source>やり直し(&amp;R)	Ctrl+Y</source>
        <translation>やり直し(&amp;R)	Ctrl+Y</translation>
    </message>
    <message id="menu.ID_EDIT_SELECT_ALL">
        <source>すべて選択(&amp;A)	Ctrl+A</source>
        <translation>すべて選択(&amp;A)	Ctrl+A</translation>
    </message>
    <message id="menu.ID_EDIT_UNDO">
        <source>元に戻す(&amp;U)	Ctrl+Z</source>
        <translation>元に戻す(&amp;U)	Ctrl+Z</translation>
    </message>
    <message id="menu.ID_FILE_CLOSE">
        <source>閉じる(&amp;C)</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message id="menu.ID_FILE_MRU_FILE1">
        <source>最近使ったﾌｧｲﾙ</source>
        <translation>最近使ったﾌｧｲﾙ</translation>
    </message>
    <message id="menu.ID_FILE_NEW">
        <source>新規作成(&amp;N)	Ctrl+N</source>
        <translation>新規作成(&amp;N)	Ctrl+N</translation>
    </message>
    <message id="menu.ID_FILE_OPEN">
        <source>開く(&amp;O)...	Ctrl+O</source>
        <translation>開く(&amp;O)...	Ctrl+O</translation>
    </message>
    <message id="menu.ID_FILE_PAGE_SETUP">
        <source>ﾍﾟｰｼﾞ設定(&amp;U)...</source>
        <translation>ﾍﾟｰｼﾞ設定(&amp;U)...</translation>
    </message>
    <message id="menu.ID_FILE_PRINT">
        <source>印刷(&amp;P)...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message id="menu.ID_FILE_PRINT_PREVIEW">
        <source>印刷ﾌﾟﾚﾋﾞｭｰ(&amp;V)</source>
        <translation>印刷ﾌﾟﾚﾋﾞｭｰ(&amp;V)</translation>
    </message>
    <message id="menu.ID_FILE_SAVE">
        <source>上書き保存(&amp;S)	Ctrl+S</source>
        <translation>上書き保存(&amp;S)	Ctrl+S</translation>
    </message>
    <message id="menu.ID_FILE_SAVE_AS">
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message id="menu.ID_FONT">
        <source>フォント(&amp;F)...</source>
        <translation>フォント(&amp;F)...</translation>
    </message>
    <message id="menu.ID_LINK_REVERSE">
        <source>向きを反転(&amp;I)</source>
        <translation>向きを反転(&amp;I)</translation>
    </message>
    <message id="menu.ID_PICTURE_EXPORT">
        <source>図の出力(&amp;E)...</source>
        <translation>図の出力(&amp;E)...</translation>
    </message>
    <message id="menu.ID_PROPERTIES">
        <source>プロパティ(&amp;P)	Ctrl+P</source>
        <translation>プロパティ(&amp;P)	Ctrl+P</translation>
    </message>
    <message id="menu.ID_RELATED_DOCUMENT">
        <source>関連ドキュメント(&amp;B)	Ctrl+D</source>
        <translation>関連ドキュメント(&amp;B)	Ctrl+D</translation>
    </message>
    <message id="menu.ID_SETTINGS">
        <source>設定(&amp;I)...</source>
        <translation>設定(&amp;I)...</translation>
    </message>
    <message id="menu.ID_VIEW_STATUS_BAR">
        <source>ｽﾃｰﾀｽ ﾊﾞｰ(&amp;S)</source>
        <translation>ｽﾃｰﾀｽ ﾊﾞｰ(&amp;S)</translation>
    </message>
    <message id="menu.ID_VIEW_TOOLBAR">
        <source>ﾂｰﾙ ﾊﾞｰ(&amp;T)</source>
        <translation>ﾂｰﾙ ﾊﾞｰ(&amp;T)</translation>
    </message>
    <message id="menu.ID_VIEW_ZOOM_100">
        <source>実際のｻｲｽﾞ(&amp;A)	Ctrl+0</source>
        <translation>実際のｻｲｽﾞ(&amp;A)	Ctrl+0</translation>
    </message>
    <message id="menu.ID_VIEW_ZOOM_FIT_CANVAS">
        <source>ｷｬﾝﾊﾞｽ全体を表示(&amp;W)</source>
        <translation>ｷｬﾝﾊﾞｽ全体を表示(&amp;W)</translation>
    </message>
    <message id="menu.ID_VIEW_ZOOM_FIT_CONTENT">
        <source>図形全体を表示(&amp;F)</source>
        <translation>図形全体を表示(&amp;F)</translation>
    </message>
    <message id="menu.ID_VIEW_ZOOM_IN">
        <source>拡大(&amp;I)	Ctrl++</source>
        <translation>拡大(&amp;I)	Ctrl++</translation>
    </message>
    <message id="menu.ID_VIEW_ZOOM_OUT">
        <source>縮小(&amp;O)	Ctrl+-</source>
        <translation>縮小(&amp;O)	Ctrl+-</translation>
    </message>
    <message id="menu.ID_WINDOW_ARRANGE">
        <source>ｱｲｺﾝの整列(&amp;A)</source>
        <translation>ｱｲｺﾝの整列(&amp;A)</translation>
    </message>
    <message id="menu.ID_WINDOW_CASCADE">
        <source>重ねて表示(&amp;C)</source>
        <translation>重ねて表示(&amp;C)</translation>
    </message>
    <message id="menu.ID_WINDOW_NEW">
        <source>新しいｳｨﾝﾄﾞｳを開く(&amp;N)</source>
        <translation>新しいｳｨﾝﾄﾞｳを開く(&amp;N)</translation>
    </message>
    <message id="menu.ID_WINDOW_TILE_HORZ">
        <source>並べて表示(&amp;T)</source>
        <translation>並べて表示(&amp;T)</translation>
    </message>
    <message id="menu.config">
        <source>設定(&amp;C)</source>
        <translation>設定(&amp;C)</translation>
    </message>
    <message id="menu.edit">
        <source>編集(&amp;E)</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message id="menu.file">
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>ﾌｧｲﾙ(&amp;F)</translation>
    </message>
    <message id="menu.help">
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>ﾍﾙﾌﾟ(&amp;H)</translation>
    </message>
    <message id="menu.view">
        <source>表示(&amp;V)</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message id="menu.window">
        <source>ｳｨﾝﾄﾞｳ(&amp;W)</source>
        <translation>ｳｨﾝﾄﾞｳ(&amp;W)</translation>
    </message>
    <message id="picture.emptyDiagram">
        <source>図が空です (要素がひとつもありません)。</source>
        <translation>図が空です (要素がひとつもありません)。</translation>
    </message>
    <message id="print.cancel">
        <source>ｷｬﾝｾﾙ</source>
        <translation>ｷｬﾝｾﾙ</translation>
    </message>
    <message id="print.manyPages">
        <source>%1 を等倍で印刷すると %2 ﾍﾟｰｼﾞになります。続けますか?</source>
        <translation>%1 を等倍で印刷すると %2 ﾍﾟｰｼﾞになります。続けますか?</translation>
    </message>
    <message id="print.previewProgress">
        <source>%1 / %2 ﾍﾟｰｼﾞを準備しています...</source>
        <translation>%1 / %2 ﾍﾟｰｼﾞを準備しています...</translation>
    </message>
    <message id="print.progress">
        <source>%1 / %2 ﾍﾟｰｼﾞを印刷しています...</source>
        <translation>%1 / %2 ﾍﾟｰｼﾞを印刷しています...</translation>
    </message>
    <message id="read.bytesAfterDocument">
        <source>文書は %1 バイト目で終わっていますが、その後に %2 バイト続いています</source>
        <translation>文書は %1 バイト目で終わっていますが、その後に %2 バイト続いています</translation>
    </message>
    <message id="read.tooLargeBytes">
        <source>ファイルが大きすぎます (上限は %1 バイト)。</source>
        <translation>ファイルが大きすぎます (上限は %1 バイト)。</translation>
    </message>
    <message id="read.tooLargeKilobytes">
        <source>ファイルが大きすぎます (上限は %1 KB)。</source>
        <translation>ファイルが大きすぎます (上限は %1 KB)。</translation>
    </message>
    <message id="recovery.brokenText">
        <source>次のﾌｧｲﾙは読めないため復元できません。確認できるよう、そのまま残してあります(ﾁｪｯｸして破棄すると削除します):
%1</source>
        <translation>次のﾌｧｲﾙは読めないため復元できません。確認できるよう、そのまま残してあります(ﾁｪｯｸして破棄すると削除します):
%1</translation>
    </message>
    <message id="recovery.confirmDiscard">
        <source>選んだ %1 件の回復用ﾌｧｲﾙを削除します。削除した変更は元に戻せません。よろしいですか?</source>
        <translation>選んだ %1 件の回復用ﾌｧｲﾙを削除します。削除した変更は元に戻せません。よろしいですか?</translation>
    </message>
    <message id="recovery.folderWasOpen">
        <source>ﾌｫﾙﾀﾞが他のﾕｰｻﾞｰにも書き込めるようになっていたため、中の回復用ﾌｧｲﾙは読み込みません。ﾌｫﾙﾀﾞは本人だけが使えるように直しました。</source>
        <translation>ﾌｫﾙﾀﾞが他のﾕｰｻﾞｰにも書き込めるようになっていたため、中の回復用ﾌｧｲﾙは読み込みません。ﾌｫﾙﾀﾞは本人だけが使えるように直しました。</translation>
    </message>
    <message id="recovery.lockError">
        <source>ﾛｯｸ: %1</source>
        <translation>ﾛｯｸ: %1</translation>
    </message>
    <message id="recovery.lockIsFolder">
        <source>ﾛｯｸﾌｧｲﾙ %1 がﾌｫﾙﾀﾞです。</source>
        <translation>ﾛｯｸﾌｧｲﾙ %1 がﾌｫﾙﾀﾞです。</translation>
    </message>
    <message id="recovery.lockIsLink">
        <source>ﾛｯｸﾌｧｲﾙ %1 がｼﾝﾎﾞﾘｯｸ ﾘﾝｸです。</source>
        <translation>ﾛｯｸﾌｧｲﾙ %1 がｼﾝﾎﾞﾘｯｸ ﾘﾝｸです。</translation>
    </message>
    <message id="recovery.lockNotRegular">
        <source>ﾛｯｸﾌｧｲﾙ %1 が通常のﾌｧｲﾙではありません。</source>
        <translation>ﾛｯｸﾌｧｲﾙ %1 が通常のﾌｧｲﾙではありません。</translation>
    </message>
    <message id="recovery.lockOfOtherUser">
        <source>ﾛｯｸﾌｧｲﾙ %1 が別のﾕｰｻﾞｰのものです。</source>
        <translation>ﾛｯｸﾌｧｲﾙ %1 が別のﾕｰｻﾞｰのものです。</translation>
    </message>
    <message id="recovery.offerText">
        <source>前回、Tessera が正しく終了しなかったため、保存されていない変更が残っています。
復元すると、ﾁｪｯｸした文書をそれぞれ変更された文書として開きます。ﾁｪｯｸを外した文書は次の起動まで残します。</source>
        <translation>前回、Tessera が正しく終了しなかったため、保存されていない変更が残っています。
復元すると、ﾁｪｯｸした文書をそれぞれ変更された文書として開きます。ﾁｪｯｸを外した文書は次の起動まで残します。</translation>
    </message>
    <message id="recovery.tooShort">
        <source>文書として短すぎます (%1 バイト)。</source>
        <translation>文書として短すぎます (%1 バイト)。</translation>
    </message>
    <message id="recovery.unfinishedSave">
        <source>%1 (保存が完了していません)</source>
        <translation>%1 (保存が完了していません)</translation>
    </message>
    <message id="recovery.unreadWhenRestored">
        <source>次の回復用ﾌｧｲﾙは読めないため復元できませんでした。確認できるよう、そのまま残してあります。
%1
%2</source>
        <translation>次の回復用ﾌｧｲﾙは読めないため復元できませんでした。確認できるよう、そのまま残してあります。
%1
%2</translation>
    </message>
    <message id="save.stagedCopyKept">
        <source>新しい内容は %1 に残してあります。</source>
        <translation>新しい内容は %1 に残してあります。</translation>
    </message>
</context>
</TS>
