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
    <message id="ID_LANGUAGE_ENGLISH">
        <source>英語で表示
English</source>
        <translation>英語で表示
English</translation>
    </message>
    <message id="ID_LANGUAGE_JAPANESE">
        <source>日本語で表示
日本語</source>
        <translation>日本語で表示
日本語</translation>
    </message>
    <message id="ID_LANGUAGE_SYSTEM">
        <source>ﾃﾞｽｸﾄｯﾌﾟの言語で表示
ｼｽﾃﾑの言語</source>
        <translation>ﾃﾞｽｸﾄｯﾌﾟの言語で表示
ｼｽﾃﾑの言語</translation>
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
    <message id="ID_SPACE_EVENLY_H">
        <source>選択したｱｲｺﾝの両端を残し、間を左右に等間隔にする
左右に等間隔</source>
        <translation>選択したｱｲｺﾝの両端を残し、間を左右に等間隔にする
左右に等間隔</translation>
    </message>
    <message id="ID_SPACE_EVENLY_V">
        <source>選択したｱｲｺﾝの両端を残し、間を上下に等間隔にする
上下に等間隔</source>
        <translation>選択したｱｲｺﾝの両端を残し、間を上下に等間隔にする
上下に等間隔</translation>
    </message>
    <message id="ID_VIEW_GRID">
        <source>ｷｬﾝﾊﾞｽにｸﾞﾘｯﾄﾞを表示 (画面だけ、出力や印刷には出ません)
ｸﾞﾘｯﾄﾞ表示</source>
        <translation>ｷｬﾝﾊﾞｽにｸﾞﾘｯﾄﾞを表示 (画面だけ、出力や印刷には出ません)
ｸﾞﾘｯﾄﾞ表示</translation>
    </message>
    <message id="ID_VIEW_GUIDES">
        <source>ｱｲｺﾝのﾄﾞﾗｯｸﾞ中、近くのｱｲｺﾝの端や中心に合わせてｶﾞｲﾄﾞを表示
ｶﾞｲﾄﾞ</source>
        <translation>ｱｲｺﾝのﾄﾞﾗｯｸﾞ中、近くのｱｲｺﾝの端や中心に合わせてｶﾞｲﾄﾞを表示
ｶﾞｲﾄﾞ</translation>
    </message>
    <message id="ID_VIEW_SNAP_TO_GRID">
        <source>配置や移動、線の点をｸﾞﾘｯﾄﾞに合わせる (Alt を押しながらのﾄﾞﾗｯｸﾞでは合わせない)
ｸﾞﾘｯﾄﾞに合わせる</source>
        <translation>配置や移動、線の点をｸﾞﾘｯﾄﾞに合わせる (Alt を押しながらのﾄﾞﾗｯｸﾞでは合わせない)
ｸﾞﾘｯﾄﾞに合わせる</translation>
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
    <message id="about.title">
        <source>Tesseraのﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Tesseraのﾊﾞｰｼﾞｮﾝ情報</translation>
    </message>
    <message id="archive.cannotCreate">
        <source>クラス %1 のオブジェクトを作成できません</source>
        <translation>クラス %1 のオブジェクトを作成できません</translation>
    </message>
    <message id="archive.classNameTooLong">
        <source>%1 バイトのクラス名は長すぎます (最大 %2 バイト)</source>
        <translation>%1 バイトのクラス名は長すぎます (最大 %2 バイト)</translation>
    </message>
    <message id="archive.classNotStorable">
        <source>クラス %1 は保存できません</source>
        <translation>クラス %1 は保存できません</translation>
    </message>
    <message id="archive.classRefObject">
        <source>クラスの参照がオブジェクトの番号 %1 を指しています</source>
        <translation>クラスの参照がオブジェクトの番号 %1 を指しています</translation>
    </message>
    <message id="archive.classRefUnused">
        <source>クラスの参照がまだ使われていない番号 %1 を指しています</source>
        <translation>クラスの参照がまだ使われていない番号 %1 を指しています</translation>
    </message>
    <message id="archive.closed">
        <source>アーカイブは閉じられています</source>
        <translation>アーカイブは閉じられています</translation>
    </message>
    <message id="archive.endOfData">
        <source>データが途中で終わっています (あと %1 バイト必要ですが、残りは %2 バイトです)</source>
        <translation>データが途中で終わっています (あと %1 バイト必要ですが、残りは %2 バイトです)</translation>
    </message>
    <message id="archive.listNull">
        <source>一覧に空の参照があります</source>
        <translation>一覧に空の参照があります</translation>
    </message>
    <message id="archive.listTwice">
        <source>一覧に同じオブジェクトが 2 回あります</source>
        <translation>一覧に同じオブジェクトが 2 回あります</translation>
    </message>
    <message id="archive.newWhereReference">
        <source>読み込み済みのオブジェクトへの参照があるべき所に新しいオブジェクトがあります</source>
        <translation>読み込み済みのオブジェクトへの参照があるべき所に新しいオブジェクトがあります</translation>
    </message>
    <message id="archive.nullWhereObject">
        <source>オブジェクトが必要な所に空の参照があります</source>
        <translation>オブジェクトが必要な所に空の参照があります</translation>
    </message>
    <message id="archive.objectRefClass">
        <source>オブジェクトの参照がオブジェクトでない番号 %1 を指しています</source>
        <translation>オブジェクトの参照がオブジェクトでない番号 %1 を指しています</translation>
    </message>
    <message id="archive.objectRefUnused">
        <source>オブジェクトの参照がまだ使われていない番号 %1 を指しています</source>
        <translation>オブジェクトの参照がまだ使われていない番号 %1 を指しています</translation>
    </message>
    <message id="archive.readWhileStoring">
        <source>保存用のアーカイブから読み込もうとしました</source>
        <translation>保存用のアーカイブから読み込もうとしました</translation>
    </message>
    <message id="archive.schema">
        <source>クラス %1 のスキーマ %2 は読めません (%3 のみ)</source>
        <translation>クラス %1 のスキーマ %2 は読めません (%3 のみ)</translation>
    </message>
    <message id="archive.stringTooLong">
        <source>%1 バイトの文字列があるはずですが、残りは %2 バイトしかありません</source>
        <translation>%1 バイトの文字列があるはずですが、残りは %2 バイトしかありません</translation>
    </message>
    <message id="archive.tooManyObjects">
        <source>1 つのアーカイブに含まれるオブジェクトが多すぎます</source>
        <translation>1 つのアーカイブに含まれるオブジェクトが多すぎます</translation>
    </message>
    <message id="archive.unknownClass">
        <source>不明なクラス &quot;%1&quot; です</source>
        <translation>不明なクラス &quot;%1&quot; です</translation>
    </message>
    <message id="archive.writeWhileLoading">
        <source>読み込み用のアーカイブに書き込もうとしました</source>
        <translation>読み込み用のアーカイブに書き込もうとしました</translation>
    </message>
    <message id="archive.wrongClass">
        <source>クラス %1 のオブジェクトがありますが、%2 が必要です</source>
        <translation>クラス %1 のオブジェクトがありますが、%2 が必要です</translation>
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
    <message id="button.cancel">
        <source>ｷｬﾝｾﾙ</source>
        <translation>ｷｬﾝｾﾙ</translation>
    </message>
    <message id="button.no">
        <source>いいえ(&amp;N)</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message id="button.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="button.yes">
        <source>はい(&amp;Y)</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message id="ddx.integer">
        <source>整数を入力してください。</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message id="ddx.integerRange">
        <source>%1 から %2 の間の整数を入力してください。</source>
        <translation>%1 から %2 の間の整数を入力してください。</translation>
    </message>
    <message id="ddx.maxChars">
        <source>%1 文字以内で入力してください。</source>
        <translation>%1 文字以内で入力してください。</translation>
    </message>
    <message id="dlg.arrowEnd">
        <source>→</source>
        <translation>→</translation>
    </message>
    <message id="dlg.arrowStart">
        <source>←</source>
        <translation>←</translation>
    </message>
    <message id="dlg.color">
        <source>ｶﾗｰ:</source>
        <translation>ｶﾗｰ:</translation>
    </message>
    <message id="dlg.iconGroup">
        <source>ｱｲｺﾝ</source>
        <translation>ｱｲｺﾝ</translation>
    </message>
    <message id="dlg.lineDotted">
        <source>点線</source>
        <translation>点線</translation>
    </message>
    <message id="dlg.lineSolid">
        <source>実線</source>
        <translation>実線</translation>
    </message>
    <message id="dlg.lineType">
        <source>Line type:</source>
        <translation>Line type:</translation>
    </message>
    <message id="dlg.nameLineBreak">
        <source>名前に改行は使えません。</source>
        <translation>名前に改行は使えません。</translation>
    </message>
    <message id="dlg.nameRequired">
        <source>名前を入力してください。</source>
        <translation>名前を入力してください。</translation>
    </message>
    <message id="dlg.pathNotStorable">
        <source>選んだファイルのパスには図に保存できない文字が含まれています。
別のファイルを選んでください。</source>
        <translation>選んだファイルのパスには図に保存できない文字が含まれています。
別のファイルを選んでください。</translation>
    </message>
    <message id="dlg.relatedDocument">
        <source>関連ﾄﾞｷｭﾒﾝﾄ:</source>
        <translation>関連ﾄﾞｷｭﾒﾝﾄ:</translation>
    </message>
    <message id="dlg.showActions">
        <source>ｱｸｼｮﾝ/
ｱｸﾃｨﾋﾞﾃｨの表示</source>
        <translation>ｱｸｼｮﾝ/
ｱｸﾃｨﾋﾞﾃｨの表示</translation>
    </message>
    <message id="dlg.showAttributes">
        <source>属性の表示</source>
        <translation>属性の表示</translation>
    </message>
    <message id="dlg.showOperations">
        <source>操作の表示</source>
        <translation>操作の表示</translation>
    </message>
    <message id="dlg.tabBasic">
        <source>基本</source>
        <translation>基本</translation>
    </message>
    <message id="dlg.tabDocument">
        <source>ﾄﾞｷｭﾒﾝﾄ</source>
        <translation>ﾄﾞｷｭﾒﾝﾄ</translation>
    </message>
    <message id="dlg.tabView">
        <source>表示</source>
        <translation>表示</translation>
    </message>
    <message id="dlg.textColor">
        <source>ﾃｷｽﾄｶﾗｰ:</source>
        <translation>ﾃｷｽﾄｶﾗｰ:</translation>
    </message>
    <message id="doc.openFailed">
        <source>%1 を開けませんでした。
%2</source>
        <translation>%1 を開けませんでした。
%2</translation>
    </message>
    <message id="doc.saveChanges">
        <source>%1 への変更を保存しますか?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
    <message id="doc.saveElsewhere">
        <source>
「名前を付けて保存」で別の場所に保存してください。</source>
        <translation>
「名前を付けて保存」で別の場所に保存してください。</translation>
    </message>
    <message id="doc.saveFailed">
        <source>%1 を保存できませんでした。
%2</source>
        <translation>%1 を保存できませんでした。
%2</translation>
    </message>
    <message id="end.aggregation">
        <source>集約</source>
        <translation>集約</translation>
    </message>
    <message id="end.association">
        <source>関連</source>
        <translation>関連</translation>
    </message>
    <message id="end.composition">
        <source>ｺﾝﾎﾟｼﾞｼｮﾝ</source>
        <translation>ｺﾝﾎﾟｼﾞｼｮﾝ</translation>
    </message>
    <message id="end.directed">
        <source>単方向</source>
        <translation>単方向</translation>
    </message>
    <message id="end.generalization">
        <source>汎化</source>
        <translation>汎化</translation>
    </message>
    <message id="end.qualifier">
        <source>限定子</source>
        <translation>限定子</translation>
    </message>
    <message id="error.badFormat">
        <source>ファイルの形式が正しくありません</source>
        <translation>ファイルの形式が正しくありません</translation>
    </message>
    <message id="error.outOfMemory">
        <source>メモリが不足しています。</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message id="error.unexpected">
        <source>予期しないエラーが発生しました。</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
    <message id="export.bitmapDepth">
        <source>1 ピクセル %1 ビットのビットマップは書き込めません</source>
        <translation>1 ピクセル %1 ビットのビットマップは書き込めません</translation>
    </message>
    <message id="export.bitmapEmpty">
        <source>%1 x %2 のビットマップにはピクセルがありません</source>
        <translation>%1 x %2 のビットマップにはピクセルがありません</translation>
    </message>
    <message id="export.bitmapFailed">
        <source>ﾋﾞｯﾄﾏｯﾌﾟを %1 に出力できませんでした。
%2</source>
        <translation>ﾋﾞｯﾄﾏｯﾌﾟを %1 に出力できませんでした。
%2</translation>
    </message>
    <message id="export.canvasEmpty">
        <source>キャンバス (%1 x %2) が空です。</source>
        <translation>キャンバス (%1 x %2) が空です。</translation>
    </message>
    <message id="export.canvasTooLargeForBitmap">
        <source>キャンバス (%1 x %2) が大きすぎてビットマップ ファイルにできません。</source>
        <translation>キャンバス (%1 x %2) が大きすぎてビットマップ ファイルにできません。</translation>
    </message>
    <message id="export.contentOnly">
        <source>図の部分のみ(&amp;D)</source>
        <translation>図の部分のみ(&amp;D)</translation>
    </message>
    <message id="export.drawFailed">
        <source>図を描画できませんでした。</source>
        <translation>図を描画できませんでした。</translation>
    </message>
    <message id="export.filters">
        <source>PNG ﾌｧｲﾙ (*.png)|*.png|SVG ﾌｧｲﾙ (*.svg)|*.svg|PDF ﾌｧｲﾙ (*.pdf)|*.pdf|PlantUML ﾌｧｲﾙ (*.puml)|*.puml|Mermaid ﾌｧｲﾙ (*.mmd)|*.mmd||</source>
        <translation>PNG ﾌｧｲﾙ (*.png)|*.png|SVG ﾌｧｲﾙ (*.svg)|*.svg|PDF ﾌｧｲﾙ (*.pdf)|*.pdf|PlantUML ﾌｧｲﾙ (*.puml)|*.puml|Mermaid ﾌｧｲﾙ (*.mmd)|*.mmd||</translation>
    </message>
    <message id="export.mermaidTooLong">
        <source>Mermaid のテキストは %1 文字で、Mermaid が既定で描く %2 文字を超えています。描くには Mermaid の maxTextSize を大きくしてください。</source>
        <translation>Mermaid のテキストは %1 文字で、Mermaid が既定で描く %2 文字を超えています。描くには Mermaid の maxTextSize を大きくしてください。</translation>
    </message>
    <message id="export.notInMemory">
        <source>この形式はメモリーに描画できません。</source>
        <translation>この形式はメモリーに描画できません。</translation>
    </message>
    <message id="export.openDocument">
        <source>開いている文書のファイルなので置き換えません。</source>
        <translation>開いている文書のファイルなので置き換えません。</translation>
    </message>
    <message id="export.pictureFailed">
        <source>図を %1 に出力できませんでした。
%2</source>
        <translation>図を %1 に出力できませんでした。
%2</translation>
    </message>
    <message id="export.pngTooLarge">
        <source>画像 (%1 x %2) が大きすぎて PNG ファイルにできません。</source>
        <translation>画像 (%1 x %2) が大きすぎて PNG ファイルにできません。</translation>
    </message>
    <message id="export.pngTooSmall">
        <source>画像 (%1 x %2) が小さすぎて PNG ファイルにできません。</source>
        <translation>画像 (%1 x %2) が小さすぎて PNG ファイルにできません。</translation>
    </message>
    <message id="export.range">
        <source>出力する範囲</source>
        <translation>出力する範囲</translation>
    </message>
    <message id="export.scaleRange">
        <source>倍率 %1 は %2 から %3 の範囲にありません。</source>
        <translation>倍率 %1 は %2 から %3 の範囲にありません。</translation>
    </message>
    <message id="export.title">
        <source>図の出力</source>
        <translation>図の出力</translation>
    </message>
    <message id="export.unknownExtension">
        <source>拡張子「%1」の形式では出力できません。出力できる形式は %2 です。</source>
        <translation>拡張子「%1」の形式では出力できません。出力できる形式は %2 です。</translation>
    </message>
    <message id="export.wholeCanvas">
        <source>ｷｬﾝﾊﾞｽ全体(&amp;W)</source>
        <translation>ｷｬﾝﾊﾞｽ全体(&amp;W)</translation>
    </message>
    <message id="export.writtenWithNotice">
        <source>図を %1 に出力しました。
%2</source>
        <translation>図を %1 に出力しました。
%2</translation>
    </message>
    <message id="file.folderNoPermission">
        <source>フォルダー %1 に書き込む権限がありません。</source>
        <translation>フォルダー %1 に書き込む権限がありません。</translation>
    </message>
    <message id="file.folderReadOnlyFs">
        <source>フォルダー %1 は読み取り専用のファイルシステムにあります。</source>
        <translation>フォルダー %1 は読み取り専用のファイルシステムにあります。</translation>
    </message>
    <message id="file.noWritePermission">
        <source>このファイルに書き込む権限がありません。</source>
        <translation>このファイルに書き込む権限がありません。</translation>
    </message>
    <message id="file.notPrivate">
        <source>アクセス許可が本人だけになっていません。</source>
        <translation>アクセス許可が本人だけになっていません。</translation>
    </message>
    <message id="file.notRegular">
        <source>通常のファイルではありません。</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message id="file.notRegularDevice">
        <source>通常のファイルではありません (デバイス)。</source>
        <translation>通常のファイルではありません (デバイス)。</translation>
    </message>
    <message id="file.notRegularFifo">
        <source>通常のファイルではありません (名前付きパイプ)。</source>
        <translation>通常のファイルではありません (名前付きパイプ)。</translation>
    </message>
    <message id="file.notRegularSocket">
        <source>通常のファイルではありません (ソケット)。</source>
        <translation>通常のファイルではありません (ソケット)。</translation>
    </message>
    <message id="file.notRegularWrite">
        <source>デバイスやパイプなど、通常のファイルでないものには書き込めません。</source>
        <translation>デバイスやパイプなど、通常のファイルでないものには書き込めません。</translation>
    </message>
    <message id="file.otherOwner">
        <source>別のユーザーのファイルです。</source>
        <translation>別のユーザーのファイルです。</translation>
    </message>
    <message id="file.readOnly">
        <source>ファイルが読み取り専用です。</source>
        <translation>ファイルが読み取り専用です。</translation>
    </message>
    <message id="file.replacedWhileSaving">
        <source>保存中にファイルが別のものに置き換えられました。</source>
        <translation>保存中にファイルが別のものに置き換えられました。</translation>
    </message>
    <message id="file.symlink">
        <source>シンボリック リンクです。</source>
        <translation>シンボリック リンクです。</translation>
    </message>
    <message id="file.tooLargeLimit">
        <source>ファイルが大きすぎます (上限は %1 MB)。</source>
        <translation>ファイルが大きすぎます (上限は %1 MB)。</translation>
    </message>
    <message id="filedlg.allFiles">
        <source>すべてのﾌｧｲﾙ (*)</source>
        <translation>すべてのﾌｧｲﾙ (*)</translation>
    </message>
    <message id="filedlg.open">
        <source>開く</source>
        <translation>開く</translation>
    </message>
    <message id="filedlg.saveAs">
        <source>名前を付けて保存</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message id="format.freeLineArrow">
        <source>自由線の%1の矢印 %2 は 0 でも 1 でもありません</source>
        <translation>自由線の%1の矢印 %2 は 0 でも 1 でもありません</translation>
    </message>
    <message id="format.freeLineEnd">
        <source>終点</source>
        <translation>終点</translation>
    </message>
    <message id="format.freeLinePoints">
        <source>自由線の点が2つ未満です (%1 点)</source>
        <translation>自由線の点が2つ未満です (%1 点)</translation>
    </message>
    <message id="format.freeLineStart">
        <source>始点</source>
        <translation>始点</translation>
    </message>
    <message id="format.freeLineStyle">
        <source>自由線の線種 %1 は 0 でも 1 でもありません</source>
        <translation>自由線の線種 %1 は 0 でも 1 でもありません</translation>
    </message>
    <message id="format.iconKind">
        <source>アイコンの種類 %1 は 0 から %2 のどれでもありません</source>
        <translation>アイコンの種類 %1 は 0 から %2 のどれでもありません</translation>
    </message>
    <message id="format.iconPosition">
        <source>アイコンの位置 (%1, %2, %3, %4) が大きすぎます</source>
        <translation>アイコンの位置 (%1, %2, %3, %4) が大きすぎます</translation>
    </message>
    <message id="format.linkEndKind">
        <source>関連線の端の種類 %1 は 0 から 5 のどれでもありません</source>
        <translation>関連線の端の種類 %1 は 0 から 5 のどれでもありません</translation>
    </message>
    <message id="format.linkEndNoIcon">
        <source>関連線の端がアイコンを指していません</source>
        <translation>関連線の端がアイコンを指していません</translation>
    </message>
    <message id="format.linkPoints">
        <source>関連線には 2 点以上が必要ですが、記録には %1 点しかありません</source>
        <translation>関連線には 2 点以上が必要ですが、記録には %1 点しかありません</translation>
    </message>
    <message id="format.linkStyle">
        <source>関連線の線種 %1 は 0 でも 1 でもありません</source>
        <translation>関連線の線種 %1 は 0 でも 1 でもありません</translation>
    </message>
    <message id="format.linkToMissingIcon">
        <source>関連線がアイコンの一覧にないアイコンを指しています</source>
        <translation>関連線がアイコンの一覧にないアイコンを指しています</translation>
    </message>
    <message id="headless.standardOutput">
        <source>標準出力</source>
        <translation>標準出力</translation>
    </message>
    <message id="headless.unfinishedSave">
        <source>保存が途中で終わっています。新しい内容は %1 にあります。</source>
        <translation>保存が途中で終わっています。新しい内容は %1 にあります。</translation>
    </message>
    <message id="help.crop">
        <source>図の --export で: キャンバスではなく、要素とその周りの 10 ピクセルを書き出す</source>
        <translation>図の --export で: キャンバスではなく、要素とその周りの 10 ピクセルを書き出す</translation>
    </message>
    <message id="help.desktop">
        <source>デスクトップのエントリーと同じに起動する: そうして起動したエディターにファイルを渡すか、自分がそのエディターになる</source>
        <translation>デスクトップのエントリーと同じに起動する: そうして起動したエディターにファイルを渡すか、自分がそのエディターになる</translation>
    </message>
    <message id="help.dump">
        <source>IN.cdg を JSON で標準出力に書き出す</source>
        <translation>IN.cdg を JSON で標準出力に書き出す</translation>
    </message>
    <message id="help.end">
        <source>オプションの終わり: これより後の引数はすべてファイル名</source>
        <translation>オプションの終わり: これより後の引数はすべてファイル名</translation>
    </message>
    <message id="help.exitStatus">
        <source>終了状態: 0 完了、1 ファイルを読み書きできなかった、2 使い方の誤り。
Qt のオプション (-style、-platform など) はエディターだけが受け取る。</source>
        <translation>終了状態: 0 完了、1 ファイルを読み書きできなかった、2 使い方の誤り。
Qt のオプション (-style、-platform など) はエディターだけが受け取る。</translation>
    </message>
    <message id="help.export">
        <source>IN.cdg を OUT の拡張子の形式で書き出す: .bmp、.png (同じピクセル)、.svg、.pdf、.puml (PlantUML)、.mmd (Mermaid)</source>
        <translation>IN.cdg を OUT の拡張子の形式で書き出す: .bmp、.png (同じピクセル)、.svg、.pdf、.puml (PlantUML)、.mmd (Mermaid)</translation>
    </message>
    <message id="help.exportBmp">
        <source>IN.cdg のキャンバス全体を、ビットマップ出力のコマンドと同じに書き出す</source>
        <translation>IN.cdg のキャンバス全体を、ビットマップ出力のコマンドと同じに書き出す</translation>
    </message>
    <message id="help.help">
        <source>このヘルプを表示して終了する</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message id="help.import">
        <source>図のテキスト IN (PlantUML: .puml、.plantuml、.pu、.iuml、.wsd、Mermaid: .mmd、.mermaid) を読み、配置して OUT.cdg に書き出す。取り込めなかったものは標準エラー出力に書く</source>
        <translation>図のテキスト IN (PlantUML: .puml、.plantuml、.pu、.iuml、.wsd、Mermaid: .mmd、.mermaid) を読み、配置して OUT.cdg に書き出す。取り込めなかったものは標準エラー出力に書く</translation>
    </message>
    <message id="help.noLayout">
        <source>.puml か .mmd への --export で: --import で同じ文書を作り直すための、位置、フリーライン、文字を書いた最後のコメント ブロックを書かない</source>
        <translation>.puml か .mmd への --export で: --import で同じ文書を作り直すための、位置、フリーライン、文字を書いた最後のコメント ブロックを書かない</translation>
    </message>
    <message id="help.options">
        <source>オプション:</source>
        <translation>オプション:</translation>
    </message>
    <message id="help.scale">
        <source>.png への --export で: F 倍の大きさで描き直す (0.25 から 8 まで)</source>
        <translation>.png への --export で: F 倍の大きさで描き直す (0.25 から 8 まで)</translation>
    </message>
    <message id="help.svgOutlines">
        <source>.svg への --export で: 文字をグリフの輪郭で描く。どのビューアーでもフォントによらず同じ絵になるが、文字として選択、検索、コピーはできなくなる</source>
        <translation>.svg への --export で: 文字をグリフの輪郭で描く。どのビューアーでもフォントによらず同じ絵になるが、文字として選択、検索、コピーはできなくなる</translation>
    </message>
    <message id="help.version">
        <source>バージョンを表示して終了する</source>
        <translation>バージョンを表示して終了する</translation>
    </message>
    <message id="import.actionShape">
        <source>この形のアクションは普通のアクションとして取り込みます</source>
        <translation>この形のアクションは普通のアクションとして取り込みます</translation>
    </message>
    <message id="import.actionUnterminated">
        <source>アクションが ; で閉じていません</source>
        <translation>アクションが ; で閉じていません</translation>
    </message>
    <message id="import.afterDeclaration">
        <source>宣言の後ろの「%1」は取り込みません</source>
        <translation>宣言の後ろの「%1」は取り込みません</translation>
    </message>
    <message id="import.afterLink">
        <source>関連の後ろの「%1」は取り込みません</source>
        <translation>関連の後ろの「%1」は取り込みません</translation>
    </message>
    <message id="import.blockTitle">
        <source>%1行目  %2  %3</source>
        <translation>%1行目  %2  %3</translation>
    </message>
    <message id="import.brokenLayoutLine">
        <source>配置情報の行が壊れています</source>
        <translation>配置情報の行が壊れています</translation>
    </message>
    <message id="import.choosePrompt">
        <source>%1 には図が複数あります。取り込む図を選んでください:</source>
        <translation>%1 には図が複数あります。取り込む図を選んでください:</translation>
    </message>
    <message id="import.chooseTitle">
        <source>図の選択</source>
        <translation>図の選択</translation>
    </message>
    <message id="import.concurrentRegion">
        <source>並行領域の区切りは取り込みません(状態はそのまま取り込みます)</source>
        <translation>並行領域の区切りは取り込みません(状態はそのまま取り込みます)</translation>
    </message>
    <message id="import.directive">
        <source>設定(%%{...}%%)は取り込みません</source>
        <translation>設定(%%{...}%%)は取り込みません</translation>
    </message>
    <message id="import.endSymbol">
        <source>この端の記号は関連の端として描きます</source>
        <translation>この端の記号は関連の端として描きます</translation>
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
    <message id="import.frontMatter">
        <source>前書き(---)は取り込みません</source>
        <translation>前書き(---)は取り込みません</translation>
    </message>
    <message id="import.historyState">
        <source>履歴状態([H])は取り込みません</source>
        <translation>履歴状態([H])は取り込みません</translation>
    </message>
    <message id="import.include">
        <source>取り込み指定(!include)のファイルは開きません</source>
        <translation>取り込み指定(!include)のファイルは開きません</translation>
    </message>
    <message id="import.kind.architecture">
        <source>アーキテクチャ図</source>
        <translation>アーキテクチャ図</translation>
    </message>
    <message id="import.kind.block">
        <source>ブロック図</source>
        <translation>ブロック図</translation>
    </message>
    <message id="import.kind.board">
        <source>ボード</source>
        <translation>ボード</translation>
    </message>
    <message id="import.kind.c4">
        <source>C4 図</source>
        <translation>C4 図</translation>
    </message>
    <message id="import.kind.chen">
        <source>ER図(Chen)</source>
        <translation>ER図(Chen)</translation>
    </message>
    <message id="import.kind.creole">
        <source>Creole</source>
        <translation>Creole</translation>
    </message>
    <message id="import.kind.ditaa">
        <source>ditaa</source>
        <translation>ditaa</translation>
    </message>
    <message id="import.kind.dot">
        <source>Graphviz</source>
        <translation>Graphviz</translation>
    </message>
    <message id="import.kind.ebnf">
        <source>EBNF</source>
        <translation>EBNF</translation>
    </message>
    <message id="import.kind.er">
        <source>ER図</source>
        <translation>ER図</translation>
    </message>
    <message id="import.kind.files">
        <source>ファイル一覧</source>
        <translation>ファイル一覧</translation>
    </message>
    <message id="import.kind.flowchart">
        <source>フローチャート</source>
        <translation>フローチャート</translation>
    </message>
    <message id="import.kind.gantt">
        <source>ガントチャート</source>
        <translation>ガントチャート</translation>
    </message>
    <message id="import.kind.gitGraph">
        <source>Git グラフ</source>
        <translation>Git グラフ</translation>
    </message>
    <message id="import.kind.journey">
        <source>ユーザージャーニー</source>
        <translation>ユーザージャーニー</translation>
    </message>
    <message id="import.kind.json">
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message id="import.kind.kanban">
        <source>かんばん</source>
        <translation>かんばん</translation>
    </message>
    <message id="import.kind.math">
        <source>数式</source>
        <translation>数式</translation>
    </message>
    <message id="import.kind.mindmap">
        <source>マインドマップ</source>
        <translation>マインドマップ</translation>
    </message>
    <message id="import.kind.oldState">
        <source>古い書き方の状態図</source>
        <translation>古い書き方の状態図</translation>
    </message>
    <message id="import.kind.packet">
        <source>パケット図</source>
        <translation>パケット図</translation>
    </message>
    <message id="import.kind.pie">
        <source>円グラフ</source>
        <translation>円グラフ</translation>
    </message>
    <message id="import.kind.quadrant">
        <source>4象限チャート</source>
        <translation>4象限チャート</translation>
    </message>
    <message id="import.kind.regex">
        <source>正規表現</source>
        <translation>正規表現</translation>
    </message>
    <message id="import.kind.requirement">
        <source>要求図</source>
        <translation>要求図</translation>
    </message>
    <message id="import.kind.salt">
        <source>画面ワイヤーフレーム(salt)</source>
        <translation>画面ワイヤーフレーム(salt)</translation>
    </message>
    <message id="import.kind.sankey">
        <source>サンキー図</source>
        <translation>サンキー図</translation>
    </message>
    <message id="import.kind.sequence">
        <source>シーケンス図</source>
        <translation>シーケンス図</translation>
    </message>
    <message id="import.kind.timeline">
        <source>年表</source>
        <translation>年表</translation>
    </message>
    <message id="import.kind.wbs">
        <source>WBS</source>
        <translation>WBS</translation>
    </message>
    <message id="import.kind.xychart">
        <source>グラフ</source>
        <translation>グラフ</translation>
    </message>
    <message id="import.kind.yaml">
        <source>YAML</source>
        <translation>YAML</translation>
    </message>
    <message id="import.kindDiagramNotImported">
        <source>%1 の図は取り込めません</source>
        <translation>%1 の図は取り込めません</translation>
    </message>
    <message id="import.kindNotImported">
        <source>%1 は取り込めません</source>
        <translation>%1 は取り込めません</translation>
    </message>
    <message id="import.layoutFailed">
        <source>自動配置に失敗したため、格子状に並べました</source>
        <translation>自動配置に失敗したため、格子状に並べました</translation>
    </message>
    <message id="import.legacyActivity">
        <source>古い書き方のアクティビティ図は取り込めません</source>
        <translation>古い書き方のアクティビティ図は取り込めません</translation>
    </message>
    <message id="import.legend">
        <source>凡例は取り込みません</source>
        <translation>凡例は取り込みません</translation>
    </message>
    <message id="import.lineStyle">
        <source>線の色や書式は取り込みません</source>
        <translation>線の色や書式は取り込みません</translation>
    </message>
    <message id="import.linkWithoutEnd">
        <source>関連の相手がありません</source>
        <translation>関連の相手がありません</translation>
    </message>
    <message id="import.linksAndClicks">
        <source>リンクやクリック動作は取り込みません</source>
        <translation>リンクやクリック動作は取り込みません</translation>
    </message>
    <message id="import.lollipop">
        <source>ロリポップの関連は取り込みません</source>
        <translation>ロリポップの関連は取り込みません</translation>
    </message>
    <message id="import.moreLines">
        <source>%1: ほかに %2 行を取り込めませんでした</source>
        <translation>%1: ほかに %2 行を取り込めませんでした</translation>
    </message>
    <message id="import.newerLayout">
        <source>新しい版の配置情報なので使いません</source>
        <translation>新しい版の配置情報なので使いません</translation>
    </message>
    <message id="import.noDiagram">
        <source>図がありません</source>
        <translation>図がありません</translation>
    </message>
    <message id="import.noDiagramBlock">
        <source>PlantUML や Mermaid の図のブロックがありません</source>
        <translation>PlantUML や Mermaid の図のブロックがありません</translation>
    </message>
    <message id="import.noEnduml">
        <source>@enduml がありません(途中で切れたファイル?)</source>
        <translation>@enduml がありません(途中で切れたファイル?)</translation>
    </message>
    <message id="import.noLinkToText">
        <source>テキストには関連を引けません</source>
        <translation>テキストには関連を引けません</translation>
    </message>
    <message id="import.noMatchingFork">
        <source>対応する fork がありません</source>
        <translation>対応する fork がありません</translation>
    </message>
    <message id="import.noMatchingIf">
        <source>対応する if がありません</source>
        <translation>対応する if がありません</translation>
    </message>
    <message id="import.noMatchingRepeat">
        <source>対応する repeat がありません</source>
        <translation>対応する repeat がありません</translation>
    </message>
    <message id="import.noMatchingWhile">
        <source>対応する while がありません</source>
        <translation>対応する while がありません</translation>
    </message>
    <message id="import.noMembers">
        <source>この図形には属性も操作もありません</source>
        <translation>この図形には属性も操作もありません</translation>
    </message>
    <message id="import.noSuchElement">
        <source>「%1」という要素はありません</source>
        <translation>「%1」という要素はありません</translation>
    </message>
    <message id="import.notDiagramText">
        <source>図のテキストではありません</source>
        <translation>図のテキストではありません</translation>
    </message>
    <message id="import.notInShiftJis">
        <source>Shift_JIS にない文字は ? になります</source>
        <translation>Shift_JIS にない文字は ? になります</translation>
    </message>
    <message id="import.notUtf8">
        <source>UTF-8 でないバイトは ? になります</source>
        <translation>UTF-8 でないバイトは ? になります</translation>
    </message>
    <message id="import.noteOnLink">
        <source>関連に付いたノートは取り込みません</source>
        <translation>関連に付いたノートは取り込みません</translation>
    </message>
    <message id="import.nothingToImport">
        <source>取り込める要素がありません</source>
        <translation>取り込める要素がありません</translation>
    </message>
    <message id="import.onlyFillColour">
        <source>塗りの色のほかの書式は取り込みません</source>
        <translation>塗りの色のほかの書式は取り込みません</translation>
    </message>
    <message id="import.onlyFirstDiagram">
        <source>この図は取り込んでいません(最初の図だけを取り込みます)</source>
        <translation>この図は取り込んでいません(最初の図だけを取り込みます)</translation>
    </message>
    <message id="import.openTitle">
        <source>開く</source>
        <translation>開く</translation>
    </message>
    <message id="import.otherKindElement">
        <source>「%1」は他の種類の図の要素なので取り込みません</source>
        <translation>「%1」は他の種類の図の要素なので取り込みません</translation>
    </message>
    <message id="import.preprocessor">
        <source>プリプロセッサの命令は取り込みません</source>
        <translation>プリプロセッサの命令は取り込みません</translation>
    </message>
    <message id="import.reportLine">
        <source>%1行目</source>
        <translation>%1行目</translation>
    </message>
    <message id="import.reportMore">
        <source>ほか %1 件</source>
        <translation>ほか %1 件</translation>
    </message>
    <message id="import.reportSummary">
        <source>%1 を取り込みました。取り込めなかった行が %2 か所あります(詳細を表示)。</source>
        <translation>%1 を取り込みました。取り込めなかった行が %2 か所あります(詳細を表示)。</translation>
    </message>
    <message id="import.reportTitle">
        <source>取り込み</source>
        <translation>取り込み</translation>
    </message>
    <message id="import.secondDiagram">
        <source>二つ目からの図は取り込みません</source>
        <translation>二つ目からの図は取り込みません</translation>
    </message>
    <message id="import.sequenceDiagram">
        <source>シーケンス図は取り込めません</source>
        <translation>シーケンス図は取り込めません</translation>
    </message>
    <message id="import.skinparam">
        <source>skinparam は取り込みません</source>
        <translation>skinparam は取り込みません</translation>
    </message>
    <message id="import.stereotypeNotImported">
        <source>ステレオタイプ «%1» は取り込みません</source>
        <translation>ステレオタイプ «%1» は取り込みません</translation>
    </message>
    <message id="import.style">
        <source>スタイルは取り込みません</source>
        <translation>スタイルは取り込みません</translation>
    </message>
    <message id="import.stylesNotImported">
        <source>書式は取り込みません</source>
        <translation>書式は取り込みません</translation>
    </message>
    <message id="import.swimlanes">
        <source>スイムレーンや区画は取り込みません(中のアクションは取り込みます)</source>
        <translation>スイムレーンや区画は取り込みません(中のアクションは取り込みます)</translation>
    </message>
    <message id="import.theme">
        <source>テーマは取り込みません</source>
        <translation>テーマは取り込みません</translation>
    </message>
    <message id="import.thirdCompartment">
        <source>三つ目からの区画は操作の区画に入れます</source>
        <translation>三つ目からの区画は操作の区画に入れます</translation>
    </message>
    <message id="import.tooLargeForLayout">
        <source>要素が多すぎて自動配置できないため、格子状に並べました</source>
        <translation>要素が多すぎて自動配置できないため、格子状に並べました</translation>
    </message>
    <message id="import.unclosedBrace">
        <source>この行で開いた括弧が閉じていません</source>
        <translation>この行で開いた括弧が閉じていません</translation>
    </message>
    <message id="import.unclosedBraces">
        <source>この行で開いた括弧が閉じていません(閉じていない括弧 %1 個)</source>
        <translation>この行で開いた括弧が閉じていません(閉じていない括弧 %1 個)</translation>
    </message>
    <message id="import.unclosedBranch">
        <source>この行で始めた分岐や繰り返しが閉じていません</source>
        <translation>この行で始めた分岐や繰り返しが閉じていません</translation>
    </message>
    <message id="import.unclosedStereotype">
        <source>ステレオタイプが閉じていません</source>
        <translation>ステレオタイプが閉じていません</translation>
    </message>
    <message id="import.unknownColour">
        <source>色 %1 は分かりません</source>
        <translation>色 %1 は分かりません</translation>
    </message>
    <message id="import.unknownKind">
        <source>「%1」という種類の図は分かりません</source>
        <translation>「%1」という種類の図は分かりません</translation>
    </message>
    <message id="import.unknownLine">
        <source>分からない行です</source>
        <translation>分からない行です</translation>
    </message>
    <message id="import.unknownNote">
        <source>このノートの書き方は分かりません</source>
        <translation>このノートの書き方は分かりません</translation>
    </message>
    <message id="import.unopenedBrace">
        <source>閉じる括弧に対応する開く括弧がありません</source>
        <translation>閉じる括弧に対応する開く括弧がありません</translation>
    </message>
    <message id="import.visibilitySwitch">
        <source>表示の切り替え「%1」は取り込みません</source>
        <translation>表示の切り替え「%1」は取り込みません</translation>
    </message>
    <message id="import.wordNotImported">
        <source>「%1」は取り込みません</source>
        <translation>「%1」は取り込みません</translation>
    </message>
    <message id="kind.actor">
        <source>ｱｸﾀｰ</source>
        <translation>ｱｸﾀｰ</translation>
    </message>
    <message id="kind.class">
        <source>ｸﾗｽ</source>
        <translation>ｸﾗｽ</translation>
    </message>
    <message id="kind.decision">
        <source>ﾃﾞｼｼﾞｮﾝ/ﾏｰｼﾞ</source>
        <translation>ﾃﾞｼｼﾞｮﾝ/ﾏｰｼﾞ</translation>
    </message>
    <message id="kind.finalState">
        <source>終了状態</source>
        <translation>終了状態</translation>
    </message>
    <message id="kind.forkHorizontal">
        <source>ﾌｫｰｸ/ｼﾞｮｲﾝ(横)</source>
        <translation>ﾌｫｰｸ/ｼﾞｮｲﾝ(横)</translation>
    </message>
    <message id="kind.forkVertical">
        <source>ﾌｫｰｸ/ｼﾞｮｲﾝ(縦)</source>
        <translation>ﾌｫｰｸ/ｼﾞｮｲﾝ(縦)</translation>
    </message>
    <message id="kind.initialState">
        <source>開始状態</source>
        <translation>開始状態</translation>
    </message>
    <message id="kind.interface">
        <source>ｲﾝﾀｰﾌｪｰｽ</source>
        <translation>ｲﾝﾀｰﾌｪｰｽ</translation>
    </message>
    <message id="kind.note">
        <source>ﾉｰﾄ</source>
        <translation>ﾉｰﾄ</translation>
    </message>
    <message id="kind.object">
        <source>ｵﾌﾞｼﾞｪｸﾄ</source>
        <translation>ｵﾌﾞｼﾞｪｸﾄ</translation>
    </message>
    <message id="kind.package">
        <source>ﾊﾟｯｹｰｼﾞ</source>
        <translation>ﾊﾟｯｹｰｼﾞ</translation>
    </message>
    <message id="kind.signalReceive">
        <source>ｼｸﾞﾅﾙ(受信)</source>
        <translation>ｼｸﾞﾅﾙ(受信)</translation>
    </message>
    <message id="kind.signalSend">
        <source>ｼｸﾞﾅﾙ(送信)</source>
        <translation>ｼｸﾞﾅﾙ(送信)</translation>
    </message>
    <message id="kind.state">
        <source>状態/ｱｸｼｮﾝ状態</source>
        <translation>状態/ｱｸｼｮﾝ状態</translation>
    </message>
    <message id="kind.usecase">
        <source>ﾕｰｽｹｰｽ</source>
        <translation>ﾕｰｽｹｰｽ</translation>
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
    <message id="menu.ID_LANGUAGE_ENGLISH">
        <source>English(&amp;E)</source>
        <translation>English(&amp;E)</translation>
    </message>
    <message id="menu.ID_LANGUAGE_JAPANESE">
        <source>日本語(&amp;J)</source>
        <translation>日本語(&amp;J)</translation>
    </message>
    <message id="menu.ID_LANGUAGE_SYSTEM">
        <source>ｼｽﾃﾑに合わせる(&amp;S)</source>
        <translation>ｼｽﾃﾑに合わせる(&amp;S)</translation>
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
    <message id="menu.ID_VIEW_GRID">
        <source>ｸﾞﾘｯﾄﾞ表示(&amp;G)</source>
        <translation>ｸﾞﾘｯﾄﾞ表示(&amp;G)</translation>
    </message>
    <message id="menu.ID_VIEW_GUIDES">
        <source>ｶﾞｲﾄﾞ(&amp;U)</source>
        <translation>ｶﾞｲﾄﾞ(&amp;U)</translation>
    </message>
    <message id="menu.ID_VIEW_SNAP_TO_GRID">
        <source>ｸﾞﾘｯﾄﾞに合わせる(&amp;N)</source>
        <translation>ｸﾞﾘｯﾄﾞに合わせる(&amp;N)</translation>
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
    <message id="menu.language">
        <source>言語 / Language(&amp;L)</source>
        <translation>言語 / Language(&amp;L)</translation>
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
    <message id="picture.tooWide">
        <source>%1 x %2 ピクセルの画像は幅が広すぎて描画できません (幅は %3 ピクセルまで)。</source>
        <translation>%1 x %2 ピクセルの画像は幅が広すぎて描画できません (幅は %3 ピクセルまで)。</translation>
    </message>
    <message id="print.cancel">
        <source>ｷｬﾝｾﾙ</source>
        <translation>ｷｬﾝｾﾙ</translation>
    </message>
    <message id="print.endFailed">
        <source>印刷を終了できませんでした。</source>
        <translation>印刷を終了できませんでした。</translation>
    </message>
    <message id="print.failed">
        <source>%1 を印刷できませんでした。
%2</source>
        <translation>%1 を印刷できませんでした。
%2</translation>
    </message>
    <message id="print.fitOnePage">
        <source>1 ﾍﾟｰｼﾞに収める</source>
        <translation>1 ﾍﾟｰｼﾞに収める</translation>
    </message>
    <message id="print.manyPages">
        <source>%1 を等倍で印刷すると %2 ﾍﾟｰｼﾞになります。続けますか?</source>
        <translation>%1 を等倍で印刷すると %2 ﾍﾟｰｼﾞになります。続けますか?</translation>
    </message>
    <message id="print.noPrintableArea">
        <source>用紙に印刷できる領域がありません。</source>
        <translation>用紙に印刷できる領域がありません。</translation>
    </message>
    <message id="print.nothing">
        <source>印刷する図がありません。</source>
        <translation>印刷する図がありません。</translation>
    </message>
    <message id="print.pageFailed">
        <source>次のページを開始できませんでした。</source>
        <translation>次のページを開始できませんでした。</translation>
    </message>
    <message id="print.pageSetup">
        <source>ﾍﾟｰｼﾞ設定</source>
        <translation>ﾍﾟｰｼﾞ設定</translation>
    </message>
    <message id="print.placement">
        <source>図の配置</source>
        <translation>図の配置</translation>
    </message>
    <message id="print.previewProgress">
        <source>%1 / %2 ﾍﾟｰｼﾞを準備しています...</source>
        <translation>%1 / %2 ﾍﾟｰｼﾞを準備しています...</translation>
    </message>
    <message id="print.previewTitle">
        <source>印刷ﾌﾟﾚﾋﾞｭｰ - %1</source>
        <translation>印刷ﾌﾟﾚﾋﾞｭｰ - %1</translation>
    </message>
    <message id="print.progress">
        <source>%1 / %2 ﾍﾟｰｼﾞを印刷しています...</source>
        <translation>%1 / %2 ﾍﾟｰｼﾞを印刷しています...</translation>
    </message>
    <message id="print.startFailed">
        <source>印刷を開始できませんでした。</source>
        <translation>印刷を開始できませんでした。</translation>
    </message>
    <message id="print.tileActualSize">
        <source>等倍で複数ﾍﾟｰｼﾞに分割</source>
        <translation>等倍で複数ﾍﾟｰｼﾞに分割</translation>
    </message>
    <message id="print.title">
        <source>印刷</source>
        <translation>印刷</translation>
    </message>
    <message id="print.tooManyPages">
        <source>図 (%1 x %2) を等倍で印刷すると %3 ページを超えます。</source>
        <translation>図 (%1 x %2) を等倍で印刷すると %3 ページを超えます。</translation>
    </message>
    <message id="prompt.copyWithoutPicture">
        <source>ｺﾋﾟｰ範囲が大きすぎるため、他のｱﾌﾟﾘｹｰｼｮﾝ向けの図は付けていません</source>
        <translation>ｺﾋﾟｰ範囲が大きすぎるため、他のｱﾌﾟﾘｹｰｼｮﾝ向けの図は付けていません</translation>
    </message>
    <message id="prompt.freeLine">
        <source>ﾀﾞﾌﾞﾙｸﾘｯｸかｷｰ入力で線を確定、Esc ｷｰで取り消し</source>
        <translation>ﾀﾞﾌﾞﾙｸﾘｯｸかｷｰ入力で線を確定、Esc ｷｰで取り消し</translation>
    </message>
    <message id="prompt.outsideCanvas">
        <source>ｷｬﾝﾊﾞｽの外に図形があります (出力と印刷には入りません)</source>
        <translation>ｷｬﾝﾊﾞｽの外に図形があります (出力と印刷には入りません)</translation>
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
    <message id="recovery.discard">
        <source>破棄(&amp;D)</source>
        <translation>破棄(&amp;D)</translation>
    </message>
    <message id="recovery.file">
        <source>ﾌｧｲﾙ</source>
        <translation>ﾌｧｲﾙ</translation>
    </message>
    <message id="recovery.folderWasOpen">
        <source>ﾌｫﾙﾀﾞが他のﾕｰｻﾞｰにも書き込めるようになっていたため、中の回復用ﾌｧｲﾙは読み込みません。ﾌｫﾙﾀﾞは本人だけが使えるように直しました。</source>
        <translation>ﾌｫﾙﾀﾞが他のﾕｰｻﾞｰにも書き込めるようになっていたため、中の回復用ﾌｧｲﾙは読み込みません。ﾌｫﾙﾀﾞは本人だけが使えるように直しました。</translation>
    </message>
    <message id="recovery.later">
        <source>後で(&amp;L)</source>
        <translation>後で(&amp;L)</translation>
    </message>
    <message id="recovery.location">
        <source>場所</source>
        <translation>場所</translation>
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
    <message id="recovery.name">
        <source>名前</source>
        <translation>名前</translation>
    </message>
    <message id="recovery.notFolder">
        <source>ﾌｫﾙﾀﾞではありません。</source>
        <translation>ﾌｫﾙﾀﾞではありません。</translation>
    </message>
    <message id="recovery.offerText">
        <source>前回、Tessera が正しく終了しなかったため、保存されていない変更が残っています。
復元すると、ﾁｪｯｸした文書をそれぞれ変更された文書として開きます。ﾁｪｯｸを外した文書は次の起動まで残します。</source>
        <translation>前回、Tessera が正しく終了しなかったため、保存されていない変更が残っています。
復元すると、ﾁｪｯｸした文書をそれぞれ変更された文書として開きます。ﾁｪｯｸを外した文書は次の起動まで残します。</translation>
    </message>
    <message id="recovery.otherUsersFolder">
        <source>別のﾕｰｻﾞｰのﾌｫﾙﾀﾞです。</source>
        <translation>別のﾕｰｻﾞｰのﾌｫﾙﾀﾞです。</translation>
    </message>
    <message id="recovery.pending">
        <source>保存されていない変更が %1 に残っています。</source>
        <translation>保存されていない変更が %1 に残っています。</translation>
    </message>
    <message id="recovery.reason">
        <source>理由</source>
        <translation>理由</translation>
    </message>
    <message id="recovery.record">
        <source>記録: %1</source>
        <translation>記録: %1</translation>
    </message>
    <message id="recovery.recordBadPath">
        <source>記録のﾊﾟｽが正しくありません。</source>
        <translation>記録のﾊﾟｽが正しくありません。</translation>
    </message>
    <message id="recovery.recordUnreadable">
        <source>記録を読めません。</source>
        <translation>記録を読めません。</translation>
    </message>
    <message id="recovery.restore">
        <source>復元(&amp;R)</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message id="recovery.time">
        <source>日時</source>
        <translation>日時</translation>
    </message>
    <message id="recovery.title">
        <source>Tessera - 変更の復元</source>
        <translation>Tessera - 変更の復元</translation>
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
    <message id="recovery.unsavedNew">
        <source>(未保存の新規ﾌｧｲﾙ)</source>
        <translation>(未保存の新規ﾌｧｲﾙ)</translation>
    </message>
    <message id="recovery.writeFailed">
        <source>回復用のﾌｧｲﾙを書き込めませんでした: %1</source>
        <translation>回復用のﾌｧｲﾙを書き込めませんでした: %1</translation>
    </message>
    <message id="save.documentSaved">
        <source>%1 は保存しました。</source>
        <translation>%1 は保存しました。</translation>
    </message>
    <message id="save.sameAsDocument">
        <source>保存した文書と同じファイルなので出力しませんでした。</source>
        <translation>保存した文書と同じファイルなので出力しませんでした。</translation>
    </message>
    <message id="save.stagedCopyKept">
        <source>新しい内容は %1 に残してあります。</source>
        <translation>新しい内容は %1 に残してあります。</translation>
    </message>
    <message id="save.unknownFormat">
        <source>exportOnSave の「%1」は出力できる形式ではないので無視しました (%2)。</source>
        <translation>exportOnSave の「%1」は出力できる形式ではないので無視しました (%2)。</translation>
    </message>
    <message id="settings.add">
        <source>追加</source>
        <translation>追加</translation>
    </message>
    <message id="settings.canvasSize">
        <source>画面ｻｲｽﾞ:</source>
        <translation>画面ｻｲｽﾞ:</translation>
    </message>
    <message id="settings.delete">
        <source>削除</source>
        <translation>削除</translation>
    </message>
    <message id="settings.finite">
        <source>有限</source>
        <translation>有限</translation>
    </message>
    <message id="settings.group">
        <source>設定情報</source>
        <translation>設定情報</translation>
    </message>
    <message id="settings.height">
        <source>高さ</source>
        <translation>高さ</translation>
    </message>
    <message id="settings.saveFailed">
        <source>設定ファイル %1 を保存できませんでした。
%2</source>
        <translation>設定ファイル %1 を保存できませんでした。
%2</translation>
    </message>
    <message id="settings.stereotypes">
        <source>ｽﾃﾚｵﾀｲﾌﾟ</source>
        <translation>ｽﾃﾚｵﾀｲﾌﾟ</translation>
    </message>
    <message id="settings.undoCount">
        <source>Undo回数:</source>
        <translation>Undo回数:</translation>
    </message>
    <message id="settings.undoMax">
        <source>最大回数：</source>
        <translation>最大回数：</translation>
    </message>
    <message id="settings.unreadable">
        <source>ファイルを読み込めないため、書き換えられません。</source>
        <translation>ファイルを読み込めないため、書き換えられません。</translation>
    </message>
    <message id="settings.valueHasLineBreak">
        <source>改行などを含む値は書き込めません。</source>
        <translation>改行などを含む値は書き込めません。</translation>
    </message>
    <message id="settings.width">
        <source>幅</source>
        <translation>幅</translation>
    </message>
    <message id="sys.accessDenied">
        <source>アクセスが拒否されました。</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message id="sys.badDescriptor">
        <source>ファイル記述子が閉じられているか無効です。</source>
        <translation>ファイル記述子が閉じられているか無効です。</translation>
    </message>
    <message id="sys.brokenPipe">
        <source>読み手のいないパイプに書き込もうとしました。</source>
        <translation>読み手のいないパイプに書き込もうとしました。</translation>
    </message>
    <message id="sys.busy">
        <source>ファイルまたは装置が使用中です。</source>
        <translation>ファイルまたは装置が使用中です。</translation>
    </message>
    <message id="sys.io">
        <source>入出力エラーが発生しました。</source>
        <translation>入出力エラーが発生しました。</translation>
    </message>
    <message id="sys.isDirectory">
        <source>フォルダーです。</source>
        <translation>フォルダーです。</translation>
    </message>
    <message id="sys.nameTooLong">
        <source>ファイル名が長すぎます。</source>
        <translation>ファイル名が長すぎます。</translation>
    </message>
    <message id="sys.noDevice">
        <source>装置がありません。</source>
        <translation>装置がありません。</translation>
    </message>
    <message id="sys.noSpace">
        <source>ディスクの空き領域が不足しています。</source>
        <translation>ディスクの空き領域が不足しています。</translation>
    </message>
    <message id="sys.notDirectory">
        <source>パスの途中にフォルダーでないものがあります。</source>
        <translation>パスの途中にフォルダーでないものがあります。</translation>
    </message>
    <message id="sys.notFound">
        <source>ファイルまたはフォルダーが見つかりません。</source>
        <translation>ファイルまたはフォルダーが見つかりません。</translation>
    </message>
    <message id="sys.other">
        <source>システムのエラー %1 が発生しました (%2)。</source>
        <translation>システムのエラー %1 が発生しました (%2)。</translation>
    </message>
    <message id="sys.partialWrite">
        <source>ファイルの一部しか書き込めませんでした。</source>
        <translation>ファイルの一部しか書き込めませんでした。</translation>
    </message>
    <message id="sys.quota">
        <source>ディスクの使用量の上限を超えました。</source>
        <translation>ディスクの使用量の上限を超えました。</translation>
    </message>
    <message id="sys.readOnlyFs">
        <source>読み取り専用のファイルシステムです。</source>
        <translation>読み取り専用のファイルシステムです。</translation>
    </message>
    <message id="sys.tooLarge">
        <source>ファイルが大きすぎます。</source>
        <translation>ファイルが大きすぎます。</translation>
    </message>
    <message id="sys.tooManyFiles">
        <source>開いているファイルが多すぎます。</source>
        <translation>開いているファイルが多すぎます。</translation>
    </message>
    <message id="sys.tooManyLinks">
        <source>シンボリックリンクが多すぎます。</source>
        <translation>シンボリックリンクが多すぎます。</translation>
    </message>
    <message id="usage.cropPicturesOnly">
        <source>--crop は図 (.bmp, .png, .svg, .pdf) にだけ使えます</source>
        <translation>--crop は図 (.bmp, .png, .svg, .pdf) にだけ使えます</translation>
    </message>
    <message id="usage.cropScaleExportOnly">
        <source>--crop と --scale は --export とだけ使えます</source>
        <translation>--crop と --scale は --export とだけ使えます</translation>
    </message>
    <message id="usage.filesDump">
        <source>--dump にはファイルを一つ指定します: IN.cdg</source>
        <translation>--dump にはファイルを一つ指定します: IN.cdg</translation>
    </message>
    <message id="usage.filesExport">
        <source>--export にはファイルを二つ指定します: IN.cdg OUT</source>
        <translation>--export にはファイルを二つ指定します: IN.cdg OUT</translation>
    </message>
    <message id="usage.filesExportBmp">
        <source>--export-bmp にはファイルを二つ指定します: IN.cdg OUT.bmp</source>
        <translation>--export-bmp にはファイルを二つ指定します: IN.cdg OUT.bmp</translation>
    </message>
    <message id="usage.filesImport">
        <source>--import にはファイルを二つ指定します: IN OUT.cdg</source>
        <translation>--import にはファイルを二つ指定します: IN OUT.cdg</translation>
    </message>
    <message id="usage.givenTwice">
        <source>%1 が二度指定されています</source>
        <translation>%1 が二度指定されています</translation>
    </message>
    <message id="usage.mustBeFirst">
        <source>%1 は最初の引数でなければなりません</source>
        <translation>%1 は最初の引数でなければなりません</translation>
    </message>
    <message id="usage.needsValue">
        <source>%1 には値が必要です</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message id="usage.needsValueOf">
        <source>%1 には値 %2 が必要です</source>
        <translation>%1 には値 %2 が必要です</translation>
    </message>
    <message id="usage.noDiagramText">
        <source>%1: 拡張子がこのコマンドの読む図のテキストを示していません</source>
        <translation>%1: 拡張子がこのコマンドの読む図のテキストを示していません</translation>
    </message>
    <message id="usage.noLayoutExportOnly">
        <source>--no-layout は --export とだけ使えます</source>
        <translation>--no-layout は --export とだけ使えます</translation>
    </message>
    <message id="usage.noLayoutTextsOnly">
        <source>--no-layout は図のテキスト (.puml, .mmd) にだけ使えます</source>
        <translation>--no-layout は図のテキスト (.puml, .mmd) にだけ使えます</translation>
    </message>
    <message id="usage.noPictureFormat">
        <source>%1: 拡張子がこのコマンドの書く形式を示していません</source>
        <translation>%1: 拡張子がこのコマンドの書く形式を示していません</translation>
    </message>
    <message id="usage.outlinesExportOnly">
        <source>--svg-text=outlines は --export とだけ使えます</source>
        <translation>--svg-text=outlines は --export とだけ使えます</translation>
    </message>
    <message id="usage.outlinesSvgOnly">
        <source>--svg-text=outlines は .svg にだけ使えます</source>
        <translation>--svg-text=outlines は .svg にだけ使えます</translation>
    </message>
    <message id="usage.outputCdg">
        <source>%1: 出力は .cdg ファイルでなければなりません</source>
        <translation>%1: 出力は .cdg ファイルでなければなりません</translation>
    </message>
    <message id="usage.scalePngOnly">
        <source>--scale は .png にだけ使えます</source>
        <translation>--scale は .png にだけ使えます</translation>
    </message>
    <message id="usage.scaleRange">
        <source>--scale %1: 0.25 から 8 までの数ではありません</source>
        <translation>--scale %1: 0.25 から 8 までの数ではありません</translation>
    </message>
    <message id="usage.toolkitEditorOnly">
        <source>%1: Qt のオプションはエディターにだけ渡せます</source>
        <translation>%1: Qt のオプションはエディターにだけ渡せます</translation>
    </message>
    <message id="usage.unknownOption">
        <source>不明なオプションです: %1</source>
        <translation>不明なオプションです: %1</translation>
    </message>
    <message id="window.next">
        <source>次のｳｨﾝﾄﾞｳ(&amp;W)</source>
        <translation>次のｳｨﾝﾄﾞｳ(&amp;W)</translation>
    </message>
</context>
</TS>
