<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name></name>
    <message id="AFX_IDS_APP_TITLE">
        <source>Tessera</source>
        <translation>Tessera</translation>
    </message>
    <message id="AFX_IDS_IDLEMESSAGE">
        <source>ﾚﾃﾞｨ</source>
        <translation>Ready</translation>
    </message>
    <message id="AFX_IDS_MDICHILD">
        <source>指定のｳｨﾝﾄﾞｳを表示</source>
        <translation>Activate this window</translation>
    </message>
    <message id="AFX_IDS_SCCLOSE">
        <source>作業中のｳｨﾝﾄﾞｳを閉じ、変更したﾌｧｲﾙの保存を指示</source>
        <translation>Close the active window; prompts to save changed documents</translation>
    </message>
    <message id="AFX_IDS_SCMAXIMIZE">
        <source>ｳｨﾝﾄﾞｳを最大化する</source>
        <translation>Maximize the window</translation>
    </message>
    <message id="AFX_IDS_SCMINIMIZE">
        <source>ｳｨﾝﾄﾞｳを最小化する</source>
        <translation>Minimize the window</translation>
    </message>
    <message id="AFX_IDS_SCMOVE">
        <source>ｳｨﾝﾄﾞｳの位置を変更</source>
        <translation>Change the window&apos;s position</translation>
    </message>
    <message id="AFX_IDS_SCNEXTWINDOW">
        <source>次のｳｨﾝﾄﾞｳに切り替える</source>
        <translation>Switch to the next window</translation>
    </message>
    <message id="AFX_IDS_SCPREVWINDOW">
        <source>前のｳｨﾝﾄﾞｳに切り替える</source>
        <translation>Switch to the previous window</translation>
    </message>
    <message id="AFX_IDS_SCRESTORE">
        <source>ｳｨﾝﾄﾞｳを通常のｻｲｽﾞに戻す</source>
        <translation>Restore the window to its normal size</translation>
    </message>
    <message id="AFX_IDS_SCSIZE">
        <source>ｳｨﾝﾄﾞｳのｻｲｽﾞを変更</source>
        <translation>Change the window&apos;s size</translation>
    </message>
    <message id="AFX_IDS_SCTASKLIST">
        <source>ｱﾌﾟﾘｹｰｼｮﾝの切り替え</source>
        <translation>Switch to another application</translation>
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
Tessera Files (*.cdg)
.cdg
Tessera.Document
Tessera Document</translation>
    </message>
    <message id="ID_ADD_ACTOR">
        <source>ｱｸﾀｰ
ｱｸﾀｰ</source>
        <translation>Add an actor
Actor</translation>
    </message>
    <message id="ID_ADD_AGGREGATION">
        <source>集約
集約</source>
        <translation>Add an aggregation
Aggregation</translation>
    </message>
    <message id="ID_ADD_ASSOCIATION">
        <source>関連
関連</source>
        <translation>Add an association
Association</translation>
    </message>
    <message id="ID_ADD_CLASS">
        <source>ｸﾗｽ
ｸﾗｽ</source>
        <translation>Add a class
Class</translation>
    </message>
    <message id="ID_ADD_COMPOSITION">
        <source>ｺﾝﾎﾟｼﾞｼｮﾝ
ｺﾝﾎﾟｼﾞｼｮﾝ</source>
        <translation>Add a composition
Composition</translation>
    </message>
    <message id="ID_ADD_DECISION">
        <source>ﾃﾞｼｼﾞｮﾝ/ﾏｰｼﾞ
ﾃﾞｼｼﾞｮﾝ/ﾏｰｼﾞ</source>
        <translation>Add a decision or merge
Decision/Merge</translation>
    </message>
    <message id="ID_ADD_DEPENDENCY">
        <source>依存
依存</source>
        <translation>Add a dependency
Dependency</translation>
    </message>
    <message id="ID_ADD_DIRECTED_ASSOCIATION">
        <source>関連
関連</source>
        <translation>Add a directed association
Directed Association</translation>
    </message>
    <message id="ID_ADD_FINAL_STATE">
        <source>終了状態
終了状態</source>
        <translation>Add a final state
Final State</translation>
    </message>
    <message id="ID_ADD_FORK_H">
        <source>ﾌｫｰｸ/ｼﾞｮｲﾝ
ﾌｫｰｸ/ｼﾞｮｲﾝ</source>
        <translation>Add a horizontal fork or join
Fork/Join</translation>
    </message>
    <message id="ID_ADD_FORK_V">
        <source>ﾌｫｰｸ/ｼﾞｮｲﾝ
ﾌｫｰｸ/ｼﾞｮｲﾝ</source>
        <translation>Add a vertical fork or join
Fork/Join</translation>
    </message>
    <message id="ID_ADD_FREELINE">
        <source>補助線の追加
補助線</source>
        <translation>Add a free line
Free Line</translation>
    </message>
    <message id="ID_ADD_FREELINE_ARROW">
        <source>補助線の追加
補助線</source>
        <translation>Add a free line with an arrow
Free Arrow</translation>
    </message>
    <message id="ID_ADD_GENERALIZATION">
        <source>汎化
汎化</source>
        <translation>Add a generalization
Generalization</translation>
    </message>
    <message id="ID_ADD_INITIAL_STATE">
        <source>開始状態
開始状態</source>
        <translation>Add an initial state
Initial State</translation>
    </message>
    <message id="ID_ADD_INTERFACE">
        <source>ｲﾝﾀｰﾌｪｰｽ
ｲﾝﾀｰﾌｪｰｽ</source>
        <translation>Add an interface
Interface</translation>
    </message>
    <message id="ID_ADD_NOTE">
        <source>ﾉｰﾄ
ﾉｰﾄ</source>
        <translation>Add a note
Note</translation>
    </message>
    <message id="ID_ADD_OBJECT">
        <source>ｵﾌﾞｼﾞｪｸﾄ
ｵﾌﾞｼﾞｪｸﾄ</source>
        <translation>Add an object
Object</translation>
    </message>
    <message id="ID_ADD_PACKAGE">
        <source>ﾊﾟｯｹｰｼﾞ
ﾊﾟｯｹｰｼﾞ</source>
        <translation>Add a package
Package</translation>
    </message>
    <message id="ID_ADD_SIGNAL_RECEIVE">
        <source>ｼｸﾞﾅﾙ(受信)
ｼｸﾞﾅﾙ(受信)</source>
        <translation>Add a signal receipt
Signal (Receive)</translation>
    </message>
    <message id="ID_ADD_SIGNAL_SEND">
        <source>ｼｸﾞﾅﾙ(送信)
ｼｸﾞﾅﾙ(送信)</source>
        <translation>Add a signal sending
Signal (Send)</translation>
    </message>
    <message id="ID_ADD_STATE">
        <source>状態/ｱｸｼｮﾝ状態
状態/ｱｸｼｮﾝ状態</source>
        <translation>Add a state or action state
State/Action State</translation>
    </message>
    <message id="ID_ADD_TEXT">
        <source>文字の追加
文字</source>
        <translation>Add a text
Text</translation>
    </message>
    <message id="ID_ADD_USECASE">
        <source>ﾕｰｽｹｰｽ
ﾕｰｽｹｰｽ</source>
        <translation>Add a use case
Use Case</translation>
    </message>
    <message id="ID_ALIGN_BOTTOM">
        <source>下を揃える
下を揃える</source>
        <translation>Align the bottom edges
Align Bottom</translation>
    </message>
    <message id="ID_ALIGN_LEFT">
        <source>左端を揃える
左端を揃える</source>
        <translation>Align the left edges
Align Left</translation>
    </message>
    <message id="ID_ALIGN_RIGHT">
        <source>右端を揃える
右端を揃える</source>
        <translation>Align the right edges
Align Right</translation>
    </message>
    <message id="ID_ALIGN_TOP">
        <source>上を揃える
上を揃える</source>
        <translation>Align the top edges
Align Top</translation>
    </message>
    <message id="ID_APP_ABOUT">
        <source>ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示
ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Show the program&apos;s information, version and copyright
About</translation>
    </message>
    <message id="ID_APP_EXIT">
        <source>ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示
終了</source>
        <translation>Quit the application; prompts to save documents
Exit</translation>
    </message>
    <message id="ID_ARRANGE">
        <source>選択したｱｲｺﾝ(選択がなければすべて)を自動配置
自動配置</source>
        <translation>Lay out the selected icons (all when nothing is selected) automatically
Arrange</translation>
    </message>
    <message id="ID_BITMAP_EXPORT">
        <source>作業中のﾌｧｲﾙをﾋﾞｯﾄﾏｯﾌﾟで保存</source>
        <translation>Save the active document as a bitmap</translation>
    </message>
    <message id="ID_EDIT_COPY">
        <source>選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存
ｺﾋﾟｰ</source>
        <translation>Copy the selection to the clipboard
Copy</translation>
    </message>
    <message id="ID_EDIT_CUT">
        <source>選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存
切り取り</source>
        <translation>Cut the selection to the clipboard
Cut</translation>
    </message>
    <message id="ID_EDIT_PASTE">
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け
貼り付け</source>
        <translation>Paste the clipboard&apos;s contents
Paste</translation>
    </message>
    <message id="ID_EDIT_REDO">
        <source>直前に行った動作を繰り返す
繰り返す</source>
        <translation>Redo the previously undone action
Redo</translation>
    </message>
    <message id="ID_EDIT_SELECT_ALL">
        <source>すべてを選択
すべて選択</source>
        <translation>Select everything
Select All</translation>
    </message>
    <message id="ID_EDIT_UNDO">
        <source>直前に行った動作を元に戻す
元に戻す</source>
        <translation>Undo the last action
Undo</translation>
    </message>
    <message id="ID_FILE_CLOSE">
        <source>作業中のﾌｧｲﾙを閉じる
閉じる</source>
        <translation>Close the active document
Close</translation>
    </message>
    <message id="ID_FILE_MRU_FILE1">
        <source>指定のﾌｧｲﾙを開く</source>
        <translation>Open this document</translation>
    </message>
    <message id="ID_FILE_NEW">
        <source>新規にﾌｧｲﾙを作成
新規ﾌｧｲﾙ</source>
        <translation>Create a new document
New</translation>
    </message>
    <message id="ID_FILE_OPEN">
        <source>既存のﾌｧｲﾙを開く
開く</source>
        <translation>Open an existing document
Open</translation>
    </message>
    <message id="ID_FILE_PAGE_SETUP">
        <source>用紙、向き、余白を設定
ﾍﾟｰｼﾞ設定</source>
        <translation>Set the paper, orientation and margins
Page Setup</translation>
    </message>
    <message id="ID_FILE_PRINT">
        <source>作業中のﾌｧｲﾙを印刷
印刷</source>
        <translation>Print the active document
Print</translation>
    </message>
    <message id="ID_FILE_PRINT_PREVIEW">
        <source>印刷結果を画面に表示
印刷ﾌﾟﾚﾋﾞｭｰ</source>
        <translation>Show how the document will print
Print Preview</translation>
    </message>
    <message id="ID_FILE_SAVE">
        <source>作業中のﾌｧｲﾙを上書きして保存
保存</source>
        <translation>Save the active document
Save</translation>
    </message>
    <message id="ID_FILE_SAVE_AS">
        <source>作業中のﾌｧｲﾙを新しい名前で保存
名前をつけて保存</source>
        <translation>Save the active document with a new name
Save As</translation>
    </message>
    <message id="ID_FONT">
        <source>ﾌｫﾝﾄを変更</source>
        <translation>Change the diagram font</translation>
    </message>
    <message id="ID_INDICATOR_CAPS">
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message id="ID_INDICATOR_KANA">
        <source>ｶﾅ</source>
        <translation>KANA</translation>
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
        <translation>Show the interface in English
English</translation>
    </message>
    <message id="ID_LANGUAGE_JAPANESE">
        <source>日本語で表示
日本語</source>
        <translation>Show the interface in Japanese
日本語</translation>
    </message>
    <message id="ID_LANGUAGE_SYSTEM">
        <source>ﾃﾞｽｸﾄｯﾌﾟの言語で表示
ｼｽﾃﾑの言語</source>
        <translation>Show the interface in the desktop&apos;s language
System Language</translation>
    </message>
    <message id="ID_LINK_REVERSE">
        <source>選択した関連線の両端を入れ替えて向きを反転
向きを反転</source>
        <translation>Swap the ends of the selected links, reversing their direction
Reverse Direction</translation>
    </message>
    <message id="ID_NEXT_PANE">
        <source>次のｳｨﾝﾄﾞｳに切り替える
次のﾍﾟｲﾝ</source>
        <translation>Switch to the next window
Next Pane</translation>
    </message>
    <message id="ID_PICTURE_EXPORT">
        <source>作業中のﾌｧｲﾙを PNG, SVG, PDF, PlantUML または Mermaid で保存</source>
        <translation>Save the active document as PNG, SVG, PDF, PlantUML or Mermaid</translation>
    </message>
    <message id="ID_PREV_PANE">
        <source>前のｳｨﾝﾄﾞｳに切り替える
前のﾍﾟｲﾝ</source>
        <translation>Switch to the previous window
Previous Pane</translation>
    </message>
    <message id="ID_PROPERTIES">
        <source>ﾌﾟﾛﾊﾟﾃｨを開く
ﾌﾟﾛﾊﾟﾃｨ</source>
        <translation>Open the properties of the selection
Properties</translation>
    </message>
    <message id="ID_RELATED_DOCUMENT">
        <source>関連ﾄﾞｷｭﾒﾝﾄを開く
関連ﾄﾞｷｭﾒﾝﾄ</source>
        <translation>Open the related document
Related Document</translation>
    </message>
    <message id="ID_SET_COLOR">
        <source>ｶﾗｰの設定
ｶﾗｰ</source>
        <translation>Set the fill color
Fill Color</translation>
    </message>
    <message id="ID_SET_TEXT_COLOR">
        <source>ﾃｷｽﾄｶﾗｰの設定
ﾃｷｽﾄｶﾗｰ</source>
        <translation>Set the text color
Text Color</translation>
    </message>
    <message id="ID_SPACE_EVENLY_H">
        <source>選択したｱｲｺﾝの両端を残し、間を左右に等間隔にする
左右に等間隔</source>
        <translation>Space the selected icons evenly from left to right, keeping the outermost two
Space Evenly Across</translation>
    </message>
    <message id="ID_SPACE_EVENLY_V">
        <source>選択したｱｲｺﾝの両端を残し、間を上下に等間隔にする
上下に等間隔</source>
        <translation>Space the selected icons evenly from top to bottom, keeping the outermost two
Space Evenly Down</translation>
    </message>
    <message id="ID_VIEW_GRID">
        <source>ｷｬﾝﾊﾞｽにｸﾞﾘｯﾄﾞを表示 (画面だけ、出力や印刷には出ません)
ｸﾞﾘｯﾄﾞ表示</source>
        <translation>Show a grid on the canvas (on the screen only, never in pictures or prints)
Show Grid</translation>
    </message>
    <message id="ID_VIEW_GUIDES">
        <source>ｱｲｺﾝのﾄﾞﾗｯｸﾞ中、近くのｱｲｺﾝの端や中心に合わせてｶﾞｲﾄﾞを表示
ｶﾞｲﾄﾞ</source>
        <translation>While icons are dragged, snap their edges and centres to nearby icons and show a guide
Guides</translation>
    </message>
    <message id="ID_VIEW_SNAP_TO_GRID">
        <source>配置や移動、線の点をｸﾞﾘｯﾄﾞに合わせる (Alt を押しながらのﾄﾞﾗｯｸﾞでは合わせない)
ｸﾞﾘｯﾄﾞに合わせる</source>
        <translation>Put placed and moved elements and line points on the grid (not while Alt is held during a drag)
Snap to Grid</translation>
    </message>
    <message id="ID_VIEW_STATUS_BAR">
        <source>ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示
ｽﾃｰﾀｽ ﾊﾞｰの表示切り替え</source>
        <translation>Show or hide the status bar
Toggle Status Bar</translation>
    </message>
    <message id="ID_VIEW_TOOLBAR">
        <source>ﾂｰﾙ ﾊﾞｰの 表示/非表示
ﾂｰﾙ ﾊﾞｰの表示切り替え</source>
        <translation>Show or hide the toolbars
Toggle Toolbars</translation>
    </message>
    <message id="ID_VIEW_ZOOM_100">
        <source>表示を実際のｻｲｽﾞ (100%) に戻す
実際のｻｲｽﾞ</source>
        <translation>Show the diagram at its actual size (100%)
Actual Size</translation>
    </message>
    <message id="ID_VIEW_ZOOM_FIT_CANVAS">
        <source>ｷｬﾝﾊﾞｽ全体がｳｨﾝﾄﾞｳに収まるように表示
ｷｬﾝﾊﾞｽ全体</source>
        <translation>Fit the whole canvas in the window
Whole Canvas</translation>
    </message>
    <message id="ID_VIEW_ZOOM_FIT_CONTENT">
        <source>すべての図形がｳｨﾝﾄﾞｳに収まるように表示
図形全体</source>
        <translation>Fit every element in the window
All Elements</translation>
    </message>
    <message id="ID_VIEW_ZOOM_IN">
        <source>表示を拡大
拡大</source>
        <translation>Zoom in
Zoom In</translation>
    </message>
    <message id="ID_VIEW_ZOOM_OUT">
        <source>表示を縮小
縮小</source>
        <translation>Zoom out
Zoom Out</translation>
    </message>
    <message id="ID_WINDOW_ARRANGE">
        <source>ｳｨﾝﾄﾞｳの下部にｱｲｺﾝを整列
ｱｲｺﾝの整列</source>
        <translation>Arrange the icons at the bottom of the window
Arrange Icons</translation>
    </message>
    <message id="ID_WINDOW_CASCADE">
        <source>ｳｨﾝﾄﾞｳを重ねて表示
重ねて表示</source>
        <translation>Arrange the windows so they overlap
Cascade</translation>
    </message>
    <message id="ID_WINDOW_NEW">
        <source>作業中のｳｨﾝﾄﾞｳを複写して表示
新規ｳｨﾝﾄﾞｳ</source>
        <translation>Open another window for the active document
New Window</translation>
    </message>
    <message id="ID_WINDOW_TILE_HORZ">
        <source>ｳｨﾝﾄﾞｳを並べて表示
並べて表示</source>
        <translation>Arrange the windows as tiles
Tile</translation>
    </message>
    <message id="about.title">
        <source>Tesseraのﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About Tessera</translation>
    </message>
    <message id="archive.cannotCreate">
        <source>クラス %1 のオブジェクトを作成できません</source>
        <translation>An object of class %1 cannot be created</translation>
    </message>
    <message id="archive.classNameTooLong">
        <source>%1 バイトのクラス名は長すぎます (最大 %2 バイト)</source>
        <translation>A class name of %1 bytes is too long (at most %2 bytes)</translation>
    </message>
    <message id="archive.classNotStorable">
        <source>クラス %1 は保存できません</source>
        <translation>The class %1 cannot be stored</translation>
    </message>
    <message id="archive.classRefObject">
        <source>クラスの参照がオブジェクトの番号 %1 を指しています</source>
        <translation>A class reference points to the object number %1</translation>
    </message>
    <message id="archive.classRefUnused">
        <source>クラスの参照がまだ使われていない番号 %1 を指しています</source>
        <translation>A class reference points to the unused number %1</translation>
    </message>
    <message id="archive.closed">
        <source>アーカイブは閉じられています</source>
        <translation>The archive is closed</translation>
    </message>
    <message id="archive.endOfData">
        <source>データが途中で終わっています (あと %1 バイト必要ですが、残りは %2 バイトです)</source>
        <translation>The data ends early (%1 more bytes are needed, but only %2 remain)</translation>
    </message>
    <message id="archive.listNull">
        <source>一覧に空の参照があります</source>
        <translation>The list holds an empty reference</translation>
    </message>
    <message id="archive.listTwice">
        <source>一覧に同じオブジェクトが 2 回あります</source>
        <translation>The list holds the same object twice</translation>
    </message>
    <message id="archive.newWhereReference">
        <source>読み込み済みのオブジェクトへの参照があるべき所に新しいオブジェクトがあります</source>
        <translation>A new object stands where a reference to a loaded object belongs</translation>
    </message>
    <message id="archive.nullWhereObject">
        <source>オブジェクトが必要な所に空の参照があります</source>
        <translation>An empty reference stands where an object is needed</translation>
    </message>
    <message id="archive.objectRefClass">
        <source>オブジェクトの参照がオブジェクトでない番号 %1 を指しています</source>
        <translation>An object reference points to the number %1, which is no object</translation>
    </message>
    <message id="archive.objectRefUnused">
        <source>オブジェクトの参照がまだ使われていない番号 %1 を指しています</source>
        <translation>An object reference points to the unused number %1</translation>
    </message>
    <message id="archive.readWhileStoring">
        <source>保存用のアーカイブから読み込もうとしました</source>
        <translation>Tried to read from an archive that is storing</translation>
    </message>
    <message id="archive.schema">
        <source>クラス %1 のスキーマ %2 は読めません (%3 のみ)</source>
        <translation>The class %1&apos;s schema %2 cannot be read (only %3)</translation>
    </message>
    <message id="archive.stringTooLong">
        <source>%1 バイトの文字列があるはずですが、残りは %2 バイトしかありません</source>
        <translation>A string of %1 bytes should follow, but only %2 bytes remain</translation>
    </message>
    <message id="archive.tooManyObjects">
        <source>1 つのアーカイブに含まれるオブジェクトが多すぎます</source>
        <translation>One archive holds too many objects</translation>
    </message>
    <message id="archive.unknownClass">
        <source>不明なクラス &quot;%1&quot; です</source>
        <translation>Unknown class &quot;%1&quot;</translation>
    </message>
    <message id="archive.writeWhileLoading">
        <source>読み込み用のアーカイブに書き込もうとしました</source>
        <translation>Tried to write to an archive that is loading</translation>
    </message>
    <message id="archive.wrongClass">
        <source>クラス %1 のオブジェクトがありますが、%2 が必要です</source>
        <translation>There is an object of class %1, but %2 is needed</translation>
    </message>
    <message id="arrange.leftToRight">
        <source>左から右</source>
        <translation>Left to right</translation>
    </message>
    <message id="arrange.prompt">
        <source>向き:</source>
        <translation>Direction:</translation>
    </message>
    <message id="arrange.title">
        <source>自動配置</source>
        <translation>Arrange</translation>
    </message>
    <message id="arrange.topToBottom">
        <source>上から下</source>
        <translation>Top to bottom</translation>
    </message>
    <message id="button.cancel">
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message id="button.no">
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message id="button.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="button.yes">
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message id="ddx.integer">
        <source>整数を入力してください。</source>
        <translation>Enter an integer.</translation>
    </message>
    <message id="ddx.integerRange">
        <source>%1 から %2 の間の整数を入力してください。</source>
        <translation>Enter an integer between %1 and %2.</translation>
    </message>
    <message id="ddx.maxChars">
        <source>%1 文字以内で入力してください。</source>
        <translation>Enter no more than %1 characters.</translation>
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
        <translation>Fill color:</translation>
    </message>
    <message id="dlg.iconGroup">
        <source>ｱｲｺﾝ</source>
        <translation>Icon</translation>
    </message>
    <message id="dlg.lineDotted">
        <source>点線</source>
        <translation>Dotted</translation>
    </message>
    <message id="dlg.lineSolid">
        <source>実線</source>
        <translation>Solid</translation>
    </message>
    <message id="dlg.lineType">
        <source>Line type:</source>
        <translation>Line type:</translation>
    </message>
    <message id="dlg.nameLineBreak">
        <source>名前に改行は使えません。</source>
        <translation>A name cannot contain a line break.</translation>
    </message>
    <message id="dlg.nameRequired">
        <source>名前を入力してください。</source>
        <translation>Enter a name.</translation>
    </message>
    <message id="dlg.pathNotStorable">
        <source>選んだファイルのパスには図に保存できない文字が含まれています。
別のファイルを選んでください。</source>
        <translation>The chosen file&apos;s path holds characters a diagram cannot store.
Choose another file.</translation>
    </message>
    <message id="dlg.relatedDocument">
        <source>関連ﾄﾞｷｭﾒﾝﾄ:</source>
        <translation>Related document:</translation>
    </message>
    <message id="dlg.showActions">
        <source>ｱｸｼｮﾝ/
ｱｸﾃｨﾋﾞﾃｨの表示</source>
        <translation>Show actions/
activities</translation>
    </message>
    <message id="dlg.showAttributes">
        <source>属性の表示</source>
        <translation>Show attributes</translation>
    </message>
    <message id="dlg.showOperations">
        <source>操作の表示</source>
        <translation>Show operations</translation>
    </message>
    <message id="dlg.tabBasic">
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message id="dlg.tabDocument">
        <source>ﾄﾞｷｭﾒﾝﾄ</source>
        <translation>Document</translation>
    </message>
    <message id="dlg.tabView">
        <source>表示</source>
        <translation>View</translation>
    </message>
    <message id="dlg.textColor">
        <source>ﾃｷｽﾄｶﾗｰ:</source>
        <translation>Text color:</translation>
    </message>
    <message id="doc.openFailed">
        <source>%1 を開けませんでした。
%2</source>
        <translation>%1 could not be opened.
%2</translation>
    </message>
    <message id="doc.saveChanges">
        <source>%1 への変更を保存しますか?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message id="doc.saveElsewhere">
        <source>
「名前を付けて保存」で別の場所に保存してください。</source>
        <translation>
Use &quot;Save As&quot; to save it in another place.</translation>
    </message>
    <message id="doc.saveFailed">
        <source>%1 を保存できませんでした。
%2</source>
        <translation>%1 could not be saved.
%2</translation>
    </message>
    <message id="end.aggregation">
        <source>集約</source>
        <translation>Aggregation</translation>
    </message>
    <message id="end.association">
        <source>関連</source>
        <translation>Plain</translation>
    </message>
    <message id="end.composition">
        <source>ｺﾝﾎﾟｼﾞｼｮﾝ</source>
        <translation>Composition</translation>
    </message>
    <message id="end.directed">
        <source>単方向</source>
        <translation>Navigable</translation>
    </message>
    <message id="end.generalization">
        <source>汎化</source>
        <translation>Generalization</translation>
    </message>
    <message id="end.qualifier">
        <source>限定子</source>
        <translation>Qualifier</translation>
    </message>
    <message id="error.badFormat">
        <source>ファイルの形式が正しくありません</source>
        <translation>The file&apos;s format is not valid</translation>
    </message>
    <message id="error.outOfMemory">
        <source>メモリが不足しています。</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message id="error.unexpected">
        <source>予期しないエラーが発生しました。</source>
        <translation>An unexpected error occurred.</translation>
    </message>
    <message id="export.bitmapDepth">
        <source>1 ピクセル %1 ビットのビットマップは書き込めません</source>
        <translation>A bitmap of %1 bits per pixel cannot be written</translation>
    </message>
    <message id="export.bitmapEmpty">
        <source>%1 x %2 のビットマップにはピクセルがありません</source>
        <translation>A bitmap of %1 x %2 has no pixels</translation>
    </message>
    <message id="export.bitmapFailed">
        <source>ﾋﾞｯﾄﾏｯﾌﾟを %1 に出力できませんでした。
%2</source>
        <translation>The bitmap could not be written to %1.
%2</translation>
    </message>
    <message id="export.canvasEmpty">
        <source>キャンバス (%1 x %2) が空です。</source>
        <translation>The canvas (%1 x %2) is empty.</translation>
    </message>
    <message id="export.canvasTooLargeForBitmap">
        <source>キャンバス (%1 x %2) が大きすぎてビットマップ ファイルにできません。</source>
        <translation>The canvas (%1 x %2) is too large for a bitmap file.</translation>
    </message>
    <message id="export.contentOnly">
        <source>図の部分のみ(&amp;D)</source>
        <translation>&amp;Diagram only</translation>
    </message>
    <message id="export.drawFailed">
        <source>図を描画できませんでした。</source>
        <translation>The diagram could not be drawn.</translation>
    </message>
    <message id="export.filters">
        <source>PNG ﾌｧｲﾙ (*.png)|*.png|SVG ﾌｧｲﾙ (*.svg)|*.svg|PDF ﾌｧｲﾙ (*.pdf)|*.pdf|PlantUML ﾌｧｲﾙ (*.puml)|*.puml|Mermaid ﾌｧｲﾙ (*.mmd)|*.mmd||</source>
        <translation>PNG Files (*.png)|*.png|SVG Files (*.svg)|*.svg|PDF Files (*.pdf)|*.pdf|PlantUML Files (*.puml)|*.puml|Mermaid Files (*.mmd)|*.mmd||</translation>
    </message>
    <message id="export.mermaidTooLong">
        <source>Mermaid のテキストは %1 文字で、Mermaid が既定で描く %2 文字を超えています。描くには Mermaid の maxTextSize を大きくしてください。</source>
        <translation>The Mermaid text has %1 characters, more than the %2 Mermaid draws by default. Raise Mermaid’s maxTextSize to draw it.</translation>
    </message>
    <message id="export.notInMemory">
        <source>この形式はメモリーに描画できません。</source>
        <translation>This format cannot be drawn in memory.</translation>
    </message>
    <message id="export.openDocument">
        <source>開いている文書のファイルなので置き換えません。</source>
        <translation>This file is a document open in the editor; it is not replaced.</translation>
    </message>
    <message id="export.pictureFailed">
        <source>図を %1 に出力できませんでした。
%2</source>
        <translation>The picture could not be written to %1.
%2</translation>
    </message>
    <message id="export.pngTooLarge">
        <source>画像 (%1 x %2) が大きすぎて PNG ファイルにできません。</source>
        <translation>The image (%1 x %2) is too large for a PNG file.</translation>
    </message>
    <message id="export.pngTooSmall">
        <source>画像 (%1 x %2) が小さすぎて PNG ファイルにできません。</source>
        <translation>The image (%1 x %2) is too small for a PNG file.</translation>
    </message>
    <message id="export.range">
        <source>出力する範囲</source>
        <translation>Range</translation>
    </message>
    <message id="export.scaleRange">
        <source>倍率 %1 は %2 から %3 の範囲にありません。</source>
        <translation>The scale %1 is not between %2 and %3.</translation>
    </message>
    <message id="export.title">
        <source>図の出力</source>
        <translation>Export Picture</translation>
    </message>
    <message id="export.unknownExtension">
        <source>拡張子「%1」の形式では出力できません。出力できる形式は %2 です。</source>
        <translation>No format can be written under the extension “%1”. The formats are %2.</translation>
    </message>
    <message id="export.wholeCanvas">
        <source>ｷｬﾝﾊﾞｽ全体(&amp;W)</source>
        <translation>&amp;Whole canvas</translation>
    </message>
    <message id="export.writtenWithNotice">
        <source>図を %1 に出力しました。
%2</source>
        <translation>The diagram was written to %1.
%2</translation>
    </message>
    <message id="file.folderNoPermission">
        <source>フォルダー %1 に書き込む権限がありません。</source>
        <translation>You have no permission to write in the folder %1.</translation>
    </message>
    <message id="file.folderReadOnlyFs">
        <source>フォルダー %1 は読み取り専用のファイルシステムにあります。</source>
        <translation>The folder %1 is on a read-only file system.</translation>
    </message>
    <message id="file.noWritePermission">
        <source>このファイルに書き込む権限がありません。</source>
        <translation>You have no permission to write this file.</translation>
    </message>
    <message id="file.notPrivate">
        <source>アクセス許可が本人だけになっていません。</source>
        <translation>The file&apos;s permissions are not limited to its owner.</translation>
    </message>
    <message id="file.notRegular">
        <source>通常のファイルではありません。</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message id="file.notRegularDevice">
        <source>通常のファイルではありません (デバイス)。</source>
        <translation>This is not a regular file (a device).</translation>
    </message>
    <message id="file.notRegularFifo">
        <source>通常のファイルではありません (名前付きパイプ)。</source>
        <translation>This is not a regular file (a named pipe).</translation>
    </message>
    <message id="file.notRegularSocket">
        <source>通常のファイルではありません (ソケット)。</source>
        <translation>This is not a regular file (a socket).</translation>
    </message>
    <message id="file.notRegularWrite">
        <source>デバイスやパイプなど、通常のファイルでないものには書き込めません。</source>
        <translation>Only regular files can be written, not devices, pipes or the like.</translation>
    </message>
    <message id="file.otherOwner">
        <source>別のユーザーのファイルです。</source>
        <translation>The file belongs to another user.</translation>
    </message>
    <message id="file.readOnly">
        <source>ファイルが読み取り専用です。</source>
        <translation>The file is read-only.</translation>
    </message>
    <message id="file.replacedWhileSaving">
        <source>保存中にファイルが別のものに置き換えられました。</source>
        <translation>The file was replaced by another while it was being saved.</translation>
    </message>
    <message id="file.symlink">
        <source>シンボリック リンクです。</source>
        <translation>This is a symbolic link.</translation>
    </message>
    <message id="file.tooLargeLimit">
        <source>ファイルが大きすぎます (上限は %1 MB)。</source>
        <translation>The file is too large (the limit is %1 MB).</translation>
    </message>
    <message id="filedlg.allFiles">
        <source>すべてのﾌｧｲﾙ (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message id="filedlg.open">
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message id="filedlg.saveAs">
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message id="format.freeLineArrow">
        <source>自由線の%1の矢印 %2 は 0 でも 1 でもありません</source>
        <translation>The arrow %2 at the free line&apos;s %1 is neither 0 nor 1</translation>
    </message>
    <message id="format.freeLineEnd">
        <source>終点</source>
        <translation>end</translation>
    </message>
    <message id="format.freeLinePoints">
        <source>自由線の点が2つ未満です (%1 点)</source>
        <translation>The free line has fewer than 2 points (%1)</translation>
    </message>
    <message id="format.freeLineStart">
        <source>始点</source>
        <translation>start</translation>
    </message>
    <message id="format.freeLineStyle">
        <source>自由線の線種 %1 は 0 でも 1 でもありません</source>
        <translation>The free line&apos;s style %1 is neither 0 nor 1</translation>
    </message>
    <message id="format.iconKind">
        <source>アイコンの種類 %1 は 0 から %2 のどれでもありません</source>
        <translation>The icon kind %1 is none of 0 to %2</translation>
    </message>
    <message id="format.iconPosition">
        <source>アイコンの位置 (%1, %2, %3, %4) が大きすぎます</source>
        <translation>The icon position (%1, %2, %3, %4) is too large</translation>
    </message>
    <message id="format.linkEndKind">
        <source>関連線の端の種類 %1 は 0 から 5 のどれでもありません</source>
        <translation>The link end kind %1 is none of 0 to 5</translation>
    </message>
    <message id="format.linkEndNoIcon">
        <source>関連線の端がアイコンを指していません</source>
        <translation>A link end points to no icon</translation>
    </message>
    <message id="format.linkPoints">
        <source>関連線には 2 点以上が必要ですが、記録には %1 点しかありません</source>
        <translation>A link needs at least 2 points, but the file holds only %1</translation>
    </message>
    <message id="format.linkStyle">
        <source>関連線の線種 %1 は 0 でも 1 でもありません</source>
        <translation>The link&apos;s line style %1 is neither 0 nor 1</translation>
    </message>
    <message id="format.linkToMissingIcon">
        <source>関連線がアイコンの一覧にないアイコンを指しています</source>
        <translation>A link points to an icon that is not in the list of icons</translation>
    </message>
    <message id="headless.standardOutput">
        <source>標準出力</source>
        <translation>standard output</translation>
    </message>
    <message id="headless.unfinishedSave">
        <source>保存が途中で終わっています。新しい内容は %1 にあります。</source>
        <translation>A save did not finish; the new contents are in %1.</translation>
    </message>
    <message id="help.crop">
        <source>図の --export で: キャンバスではなく、要素とその周りの 10 ピクセルを書き出す</source>
        <translation>with --export of a picture: the elements and a 10-pixel margin, not the canvas</translation>
    </message>
    <message id="help.desktop">
        <source>デスクトップのエントリーと同じに起動する: そうして起動したエディターにファイルを渡すか、自分がそのエディターになる</source>
        <translation>start as the desktop entry does: hand the files to the editor started so, or become it</translation>
    </message>
    <message id="help.dump">
        <source>IN.cdg を JSON で標準出力に書き出す</source>
        <translation>print IN.cdg as JSON on standard output</translation>
    </message>
    <message id="help.end">
        <source>オプションの終わり: これより後の引数はすべてファイル名</source>
        <translation>end the options: every argument after it names a file</translation>
    </message>
    <message id="help.exitStatus">
        <source>終了状態: 0 完了、1 ファイルを読み書きできなかった、2 使い方の誤り。
Qt のオプション (-style、-platform など) はエディターだけが受け取る。</source>
        <translation>Exit status: 0 done, 1 a file could not be read or written, 2 wrong usage.
Qt&apos;s own options (-style, -platform, ...) go to the editor only.</translation>
    </message>
    <message id="help.export">
        <source>IN.cdg を OUT の拡張子の形式で書き出す: .bmp、.png (同じピクセル)、.svg、.pdf、.puml (PlantUML)、.mmd (Mermaid)</source>
        <translation>write IN.cdg as OUT&apos;s extension names: .bmp, .png (the same pixels), .svg, .pdf, .puml (PlantUML) or .mmd (Mermaid)</translation>
    </message>
    <message id="help.exportBmp">
        <source>IN.cdg のキャンバス全体を、ビットマップ出力のコマンドと同じに書き出す</source>
        <translation>write the whole canvas of IN.cdg as the bitmap export command does</translation>
    </message>
    <message id="help.help">
        <source>このヘルプを表示して終了する</source>
        <translation>print this help and exit</translation>
    </message>
    <message id="help.import">
        <source>図のテキスト IN (PlantUML: .puml、.plantuml、.pu、.iuml、.wsd、Mermaid: .mmd、.mermaid) を読み、配置して OUT.cdg に書き出す。取り込めなかったものは標準エラー出力に書く</source>
        <translation>read the diagram text IN (PlantUML: .puml, .plantuml, .pu, .iuml, .wsd; Mermaid: .mmd, .mermaid), lay it out and write OUT.cdg; what was not imported is listed on standard error</translation>
    </message>
    <message id="help.noLayout">
        <source>.puml か .mmd への --export で: --import で同じ文書を作り直すための、位置、フリーライン、文字を書いた最後のコメント ブロックを書かない</source>
        <translation>with --export to .puml or .mmd: leave out the closing comment block of positions, free lines and free texts that lets --import rebuild the same document</translation>
    </message>
    <message id="help.options">
        <source>オプション:</source>
        <translation>options:</translation>
    </message>
    <message id="help.scale">
        <source>.png への --export で: F 倍の大きさで描き直す (0.25 から 8 まで)</source>
        <translation>with --export to .png: drawn again at F times the size, from 0.25 to 8</translation>
    </message>
    <message id="help.svgOutlines">
        <source>.svg への --export で: 文字をグリフの輪郭で描く。どのビューアーでもフォントによらず同じ絵になるが、文字として選択、検索、コピーはできなくなる</source>
        <translation>with --export to .svg: texts as glyph outlines, the same picture on any viewer whatever its fonts, but no longer text to select, search or copy</translation>
    </message>
    <message id="help.version">
        <source>バージョンを表示して終了する</source>
        <translation>print the version and exit</translation>
    </message>
    <message id="import.actionShape">
        <source>この形のアクションは普通のアクションとして取り込みます</source>
        <translation>An action of this shape is imported as a plain action</translation>
    </message>
    <message id="import.actionUnterminated">
        <source>アクションが ; で閉じていません</source>
        <translation>The action is not closed with ;</translation>
    </message>
    <message id="import.afterDeclaration">
        <source>宣言の後ろの「%1」は取り込みません</source>
        <translation>&quot;%1&quot; after the declaration is not imported</translation>
    </message>
    <message id="import.afterLink">
        <source>関連の後ろの「%1」は取り込みません</source>
        <translation>&quot;%1&quot; after the link is not imported</translation>
    </message>
    <message id="import.blockTitle">
        <source>%1行目  %2  %3</source>
        <translation>Line %1  %2  %3</translation>
    </message>
    <message id="import.brokenLayoutLine">
        <source>配置情報の行が壊れています</source>
        <translation>The layout information line is broken</translation>
    </message>
    <message id="import.choosePrompt">
        <source>%1 には図が複数あります。取り込む図を選んでください:</source>
        <translation>%1 holds several diagrams. Choose the one to import:</translation>
    </message>
    <message id="import.chooseTitle">
        <source>図の選択</source>
        <translation>Choose a diagram</translation>
    </message>
    <message id="import.concurrentRegion">
        <source>並行領域の区切りは取り込みません(状態はそのまま取り込みます)</source>
        <translation>Concurrent region separators are not imported (the states are)</translation>
    </message>
    <message id="import.directive">
        <source>設定(%%{...}%%)は取り込みません</source>
        <translation>Configuration (%%{...}%%) is not imported</translation>
    </message>
    <message id="import.endSymbol">
        <source>この端の記号は関連の端として描きます</source>
        <translation>This end symbol is drawn as a plain link end</translation>
    </message>
    <message id="import.failed">
        <source>%1 を取り込めませんでした。
%2</source>
        <translation>%1 could not be imported.
%2</translation>
    </message>
    <message id="import.filterAll">
        <source>すべてのﾌｧｲﾙ (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message id="import.filterDiagramText">
        <source>図のﾃｷｽﾄ (*.puml *.plantuml *.pu *.iuml *.wsd *.mmd *.mermaid *.md)</source>
        <translation>Diagram Texts (*.puml *.plantuml *.pu *.iuml *.wsd *.mmd *.mermaid *.md)</translation>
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
        <translation>Front matter (---) is not imported</translation>
    </message>
    <message id="import.historyState">
        <source>履歴状態([H])は取り込みません</source>
        <translation>History states ([H]) are not imported</translation>
    </message>
    <message id="import.include">
        <source>取り込み指定(!include)のファイルは開きません</source>
        <translation>Files named by !include are not opened</translation>
    </message>
    <message id="import.kind.architecture">
        <source>アーキテクチャ図</source>
        <translation>Architecture diagram</translation>
    </message>
    <message id="import.kind.block">
        <source>ブロック図</source>
        <translation>Block diagram</translation>
    </message>
    <message id="import.kind.board">
        <source>ボード</source>
        <translation>Board</translation>
    </message>
    <message id="import.kind.c4">
        <source>C4 図</source>
        <translation>C4 diagram</translation>
    </message>
    <message id="import.kind.chen">
        <source>ER図(Chen)</source>
        <translation>ER diagram (Chen)</translation>
    </message>
    <message id="import.kind.creole">
        <source>Creole</source>
        <translation>Creole</translation>
    </message>
    <message id="import.kind.ditaa">
        <source>ditaa</source>
        <translation>Ditaa</translation>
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
        <translation>ER diagram</translation>
    </message>
    <message id="import.kind.files">
        <source>ファイル一覧</source>
        <translation>File list</translation>
    </message>
    <message id="import.kind.flowchart">
        <source>フローチャート</source>
        <translation>Flowchart</translation>
    </message>
    <message id="import.kind.gantt">
        <source>ガントチャート</source>
        <translation>Gantt chart</translation>
    </message>
    <message id="import.kind.gitGraph">
        <source>Git グラフ</source>
        <translation>Git graph</translation>
    </message>
    <message id="import.kind.journey">
        <source>ユーザージャーニー</source>
        <translation>User journey</translation>
    </message>
    <message id="import.kind.json">
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message id="import.kind.kanban">
        <source>かんばん</source>
        <translation>Kanban board</translation>
    </message>
    <message id="import.kind.math">
        <source>数式</source>
        <translation>Formula</translation>
    </message>
    <message id="import.kind.mindmap">
        <source>マインドマップ</source>
        <translation>Mind map</translation>
    </message>
    <message id="import.kind.oldState">
        <source>古い書き方の状態図</source>
        <translation>State diagram in the old syntax</translation>
    </message>
    <message id="import.kind.packet">
        <source>パケット図</source>
        <translation>Packet diagram</translation>
    </message>
    <message id="import.kind.pie">
        <source>円グラフ</source>
        <translation>Pie chart</translation>
    </message>
    <message id="import.kind.quadrant">
        <source>4象限チャート</source>
        <translation>Quadrant chart</translation>
    </message>
    <message id="import.kind.regex">
        <source>正規表現</source>
        <translation>Regular expression</translation>
    </message>
    <message id="import.kind.requirement">
        <source>要求図</source>
        <translation>Requirement diagram</translation>
    </message>
    <message id="import.kind.salt">
        <source>画面ワイヤーフレーム(salt)</source>
        <translation>Wireframe (salt)</translation>
    </message>
    <message id="import.kind.sankey">
        <source>サンキー図</source>
        <translation>Sankey diagram</translation>
    </message>
    <message id="import.kind.sequence">
        <source>シーケンス図</source>
        <translation>Sequence diagram</translation>
    </message>
    <message id="import.kind.timeline">
        <source>年表</source>
        <translation>Timeline</translation>
    </message>
    <message id="import.kind.wbs">
        <source>WBS</source>
        <translation>Work breakdown structure</translation>
    </message>
    <message id="import.kind.xychart">
        <source>グラフ</source>
        <translation>Chart</translation>
    </message>
    <message id="import.kind.yaml">
        <source>YAML</source>
        <translation>YAML</translation>
    </message>
    <message id="import.kindDiagramNotImported">
        <source>%1 の図は取り込めません</source>
        <translation>Diagrams of this kind cannot be imported: %1</translation>
    </message>
    <message id="import.kindNotImported">
        <source>%1 は取り込めません</source>
        <translation>Diagrams of this kind cannot be imported: %1</translation>
    </message>
    <message id="import.layoutFailed">
        <source>自動配置に失敗したため、格子状に並べました</source>
        <translation>Automatic layout failed; the elements were placed in a grid</translation>
    </message>
    <message id="import.legacyActivity">
        <source>古い書き方のアクティビティ図は取り込めません</source>
        <translation>Activity diagrams in the old syntax cannot be imported</translation>
    </message>
    <message id="import.legend">
        <source>凡例は取り込みません</source>
        <translation>Legends are not imported</translation>
    </message>
    <message id="import.lineStyle">
        <source>線の色や書式は取り込みません</source>
        <translation>Line colours and styles are not imported</translation>
    </message>
    <message id="import.linkWithoutEnd">
        <source>関連の相手がありません</source>
        <translation>The link has no other end</translation>
    </message>
    <message id="import.linksAndClicks">
        <source>リンクやクリック動作は取り込みません</source>
        <translation>Links and click actions are not imported</translation>
    </message>
    <message id="import.lollipop">
        <source>ロリポップの関連は取り込みません</source>
        <translation>Lollipop links are not imported</translation>
    </message>
    <message id="import.moreLines">
        <source>%1: ほかに %2 行を取り込めませんでした</source>
        <translation>%1: %2 more lines not imported</translation>
    </message>
    <message id="import.newerLayout">
        <source>新しい版の配置情報なので使いません</source>
        <translation>The layout information is from a newer version and is not used</translation>
    </message>
    <message id="import.noDiagram">
        <source>図がありません</source>
        <translation>There is no diagram</translation>
    </message>
    <message id="import.noDiagramBlock">
        <source>PlantUML や Mermaid の図のブロックがありません</source>
        <translation>There is no PlantUML or Mermaid diagram block</translation>
    </message>
    <message id="import.noEnduml">
        <source>@enduml がありません(途中で切れたファイル?)</source>
        <translation>@enduml is missing (is the file cut short?)</translation>
    </message>
    <message id="import.noLinkToText">
        <source>テキストには関連を引けません</source>
        <translation>A text cannot take a link</translation>
    </message>
    <message id="import.noMatchingFork">
        <source>対応する fork がありません</source>
        <translation>No matching fork</translation>
    </message>
    <message id="import.noMatchingIf">
        <source>対応する if がありません</source>
        <translation>No matching if</translation>
    </message>
    <message id="import.noMatchingRepeat">
        <source>対応する repeat がありません</source>
        <translation>No matching repeat</translation>
    </message>
    <message id="import.noMatchingWhile">
        <source>対応する while がありません</source>
        <translation>No matching while</translation>
    </message>
    <message id="import.noMembers">
        <source>この図形には属性も操作もありません</source>
        <translation>This shape has no attributes or operations</translation>
    </message>
    <message id="import.noSuchElement">
        <source>「%1」という要素はありません</source>
        <translation>There is no element &quot;%1&quot;</translation>
    </message>
    <message id="import.notDiagramText">
        <source>図のテキストではありません</source>
        <translation>This is not a diagram text</translation>
    </message>
    <message id="import.notInShiftJis">
        <source>Shift_JIS にない文字は ? になります</source>
        <translation>Characters that Shift_JIS lacks become ?</translation>
    </message>
    <message id="import.notUtf8">
        <source>UTF-8 でないバイトは ? になります</source>
        <translation>Bytes that are not UTF-8 become ?</translation>
    </message>
    <message id="import.noteOnLink">
        <source>関連に付いたノートは取り込みません</source>
        <translation>Notes on links are not imported</translation>
    </message>
    <message id="import.nothingToImport">
        <source>取り込める要素がありません</source>
        <translation>There is nothing that can be imported</translation>
    </message>
    <message id="import.onlyFillColour">
        <source>塗りの色のほかの書式は取り込みません</source>
        <translation>Styles other than the fill colour are not imported</translation>
    </message>
    <message id="import.onlyFirstDiagram">
        <source>この図は取り込んでいません(最初の図だけを取り込みます)</source>
        <translation>This diagram is not imported (only the first one is)</translation>
    </message>
    <message id="import.openTitle">
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message id="import.otherKindElement">
        <source>「%1」は他の種類の図の要素なので取り込みません</source>
        <translation>&quot;%1&quot; belongs to another kind of diagram and is not imported</translation>
    </message>
    <message id="import.preprocessor">
        <source>プリプロセッサの命令は取り込みません</source>
        <translation>Preprocessor directives are not imported</translation>
    </message>
    <message id="import.reportLine">
        <source>%1行目</source>
        <translation>Line %1</translation>
    </message>
    <message id="import.reportMore">
        <source>ほか %1 件</source>
        <translation>%1 more</translation>
    </message>
    <message id="import.reportSummary">
        <source>%1 を取り込みました。取り込めなかった行が %2 か所あります(詳細を表示)。</source>
        <translation>%1 was imported. Places not imported: %2 (see the details).</translation>
    </message>
    <message id="import.reportTitle">
        <source>取り込み</source>
        <translation>Import</translation>
    </message>
    <message id="import.secondDiagram">
        <source>二つ目からの図は取り込みません</source>
        <translation>Diagrams after the first are not imported</translation>
    </message>
    <message id="import.sequenceDiagram">
        <source>シーケンス図は取り込めません</source>
        <translation>Sequence diagrams cannot be imported</translation>
    </message>
    <message id="import.skinparam">
        <source>skinparam は取り込みません</source>
        <translation>skinparam is not imported</translation>
    </message>
    <message id="import.stereotypeNotImported">
        <source>ステレオタイプ «%1» は取り込みません</source>
        <translation>Stereotype «%1» is not imported</translation>
    </message>
    <message id="import.style">
        <source>スタイルは取り込みません</source>
        <translation>Styles are not imported</translation>
    </message>
    <message id="import.stylesNotImported">
        <source>書式は取り込みません</source>
        <translation>Formatting is not imported</translation>
    </message>
    <message id="import.swimlanes">
        <source>スイムレーンや区画は取り込みません(中のアクションは取り込みます)</source>
        <translation>Swimlanes and partitions are not imported (the actions inside them are)</translation>
    </message>
    <message id="import.theme">
        <source>テーマは取り込みません</source>
        <translation>Themes are not imported</translation>
    </message>
    <message id="import.thirdCompartment">
        <source>三つ目からの区画は操作の区画に入れます</source>
        <translation>Compartments from the third on go into the operations compartment</translation>
    </message>
    <message id="import.tooLargeForLayout">
        <source>要素が多すぎて自動配置できないため、格子状に並べました</source>
        <translation>Too many elements to lay out automatically; they were placed in a grid</translation>
    </message>
    <message id="import.unclosedBrace">
        <source>この行で開いた括弧が閉じていません</source>
        <translation>The brace opened on this line is not closed</translation>
    </message>
    <message id="import.unclosedBraces">
        <source>この行で開いた括弧が閉じていません(閉じていない括弧 %1 個)</source>
        <translation>The brace opened on this line is not closed (%1 unclosed)</translation>
    </message>
    <message id="import.unclosedBranch">
        <source>この行で始めた分岐や繰り返しが閉じていません</source>
        <translation>The branch or loop begun on this line is not closed</translation>
    </message>
    <message id="import.unclosedStereotype">
        <source>ステレオタイプが閉じていません</source>
        <translation>The stereotype is not closed</translation>
    </message>
    <message id="import.unknownColour">
        <source>色 %1 は分かりません</source>
        <translation>Unknown colour %1</translation>
    </message>
    <message id="import.unknownKind">
        <source>「%1」という種類の図は分かりません</source>
        <translation>Unknown diagram kind &quot;%1&quot;</translation>
    </message>
    <message id="import.unknownLine">
        <source>分からない行です</source>
        <translation>Line not understood</translation>
    </message>
    <message id="import.unknownNote">
        <source>このノートの書き方は分かりません</source>
        <translation>This form of note is not understood</translation>
    </message>
    <message id="import.unopenedBrace">
        <source>閉じる括弧に対応する開く括弧がありません</source>
        <translation>A closing brace has no opening brace</translation>
    </message>
    <message id="import.visibilitySwitch">
        <source>表示の切り替え「%1」は取り込みません</source>
        <translation>The display switch &quot;%1&quot; is not imported</translation>
    </message>
    <message id="import.wordNotImported">
        <source>「%1」は取り込みません</source>
        <translation>&quot;%1&quot; is not imported</translation>
    </message>
    <message id="kind.actor">
        <source>ｱｸﾀｰ</source>
        <translation>Actor</translation>
    </message>
    <message id="kind.class">
        <source>ｸﾗｽ</source>
        <translation>Class</translation>
    </message>
    <message id="kind.decision">
        <source>ﾃﾞｼｼﾞｮﾝ/ﾏｰｼﾞ</source>
        <translation>Decision/merge</translation>
    </message>
    <message id="kind.finalState">
        <source>終了状態</source>
        <translation>Final state</translation>
    </message>
    <message id="kind.forkHorizontal">
        <source>ﾌｫｰｸ/ｼﾞｮｲﾝ(横)</source>
        <translation>Fork/join (horizontal)</translation>
    </message>
    <message id="kind.forkVertical">
        <source>ﾌｫｰｸ/ｼﾞｮｲﾝ(縦)</source>
        <translation>Fork/join (vertical)</translation>
    </message>
    <message id="kind.initialState">
        <source>開始状態</source>
        <translation>Initial state</translation>
    </message>
    <message id="kind.interface">
        <source>ｲﾝﾀｰﾌｪｰｽ</source>
        <translation>Interface</translation>
    </message>
    <message id="kind.note">
        <source>ﾉｰﾄ</source>
        <translation>Note</translation>
    </message>
    <message id="kind.object">
        <source>ｵﾌﾞｼﾞｪｸﾄ</source>
        <translation>Object</translation>
    </message>
    <message id="kind.package">
        <source>ﾊﾟｯｹｰｼﾞ</source>
        <translation>Package</translation>
    </message>
    <message id="kind.signalReceive">
        <source>ｼｸﾞﾅﾙ(受信)</source>
        <translation>Signal (receive)</translation>
    </message>
    <message id="kind.signalSend">
        <source>ｼｸﾞﾅﾙ(送信)</source>
        <translation>Signal (send)</translation>
    </message>
    <message id="kind.state">
        <source>状態/ｱｸｼｮﾝ状態</source>
        <translation>State/action state</translation>
    </message>
    <message id="kind.usecase">
        <source>ﾕｰｽｹｰｽ</source>
        <translation>Use case</translation>
    </message>
    <message id="menu.ID_ADD_ASSOCIATION">
        <source>関連の作成(&amp;L)	Ctrl+L</source>
        <translation>Add &amp;Link	Ctrl+L</translation>
    </message>
    <message id="menu.ID_ADD_CLASS">
        <source>クラスの追加(&amp;K)	Ctrl+K</source>
        <translation>Add Class (&amp;K)	Ctrl+K</translation>
    </message>
    <message id="menu.ID_ADD_FREELINE_ARROW">
        <source>フリーラインの追加(&amp;F)</source>
        <translation>Add &amp;Free Line</translation>
    </message>
    <message id="menu.ID_ADD_NOTE">
        <source>ノートの追加(&amp;N)</source>
        <translation>Add &amp;Note</translation>
    </message>
    <message id="menu.ID_ADD_OBJECT">
        <source>オブジェクトの追加(&amp;O)</source>
        <translation>Add &amp;Object</translation>
    </message>
    <message id="menu.ID_ADD_PACKAGE">
        <source>パッケージの追加(&amp;P)</source>
        <translation>Add &amp;Package</translation>
    </message>
    <message id="menu.ID_ADD_TEXT">
        <source>文字の追加(&amp;S)</source>
        <translation>Add Text (&amp;S)</translation>
    </message>
    <message id="menu.ID_ADD_USECASE">
        <source>ユースケースの追加(&amp;U)</source>
        <translation>Add &amp;Use Case</translation>
    </message>
    <message id="menu.ID_APP_ABOUT">
        <source>Tessera のﾊﾞｰｼﾞｮﾝ情報(&amp;A)...</source>
        <translation>&amp;About Tessera...</translation>
    </message>
    <message id="menu.ID_APP_EXIT">
        <source>ｱﾌﾟﾘｹｰｼｮﾝの終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message id="menu.ID_ARRANGE">
        <source>自動配置(&amp;Y)...</source>
        <translation>Arran&amp;ge...</translation>
    </message>
    <message id="menu.ID_BITMAP_EXPORT">
        <source>ﾋﾞｯﾄﾏｯﾌﾟ出力(&amp;B)...</source>
        <translation>Export &amp;Bitmap...</translation>
    </message>
    <message id="menu.ID_DELETE">
        <source>削除(&amp;D)	Delete</source>
        <translation>&amp;Delete	Delete</translation>
    </message>
    <message id="menu.ID_EDIT_COPY">
        <source>ｺﾋﾟｰ(&amp;C)	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message id="menu.ID_EDIT_CUT">
        <source>切り取り(&amp;T)	Ctrl+X</source>
        <translation>Cu&amp;t	Ctrl+X</translation>
    </message>
    <message id="menu.ID_EDIT_PASTE">
        <source>貼り付け(&amp;P)	Ctrl+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message id="menu.ID_EDIT_REDO">
        <source>やり直し(&amp;R)	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message id="menu.ID_EDIT_SELECT_ALL">
        <source>すべて選択(&amp;A)	Ctrl+A</source>
        <translation>Select &amp;All	Ctrl+A</translation>
    </message>
    <message id="menu.ID_EDIT_UNDO">
        <source>元に戻す(&amp;U)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message id="menu.ID_FILE_CLOSE">
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message id="menu.ID_FILE_MRU_FILE1">
        <source>最近使ったﾌｧｲﾙ</source>
        <translation>Recent Files</translation>
    </message>
    <message id="menu.ID_FILE_NEW">
        <source>新規作成(&amp;N)	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message id="menu.ID_FILE_OPEN">
        <source>開く(&amp;O)...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message id="menu.ID_FILE_PAGE_SETUP">
        <source>ﾍﾟｰｼﾞ設定(&amp;U)...</source>
        <translation>Page Set&amp;up...</translation>
    </message>
    <message id="menu.ID_FILE_PRINT">
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message id="menu.ID_FILE_PRINT_PREVIEW">
        <source>印刷ﾌﾟﾚﾋﾞｭｰ(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message id="menu.ID_FILE_SAVE">
        <source>上書き保存(&amp;S)	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message id="menu.ID_FILE_SAVE_AS">
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message id="menu.ID_FONT">
        <source>フォント(&amp;F)...</source>
        <translation>&amp;Font...</translation>
    </message>
    <message id="menu.ID_LANGUAGE_ENGLISH">
        <source>English(&amp;E)</source>
        <translation>&amp;English</translation>
    </message>
    <message id="menu.ID_LANGUAGE_JAPANESE">
        <source>日本語(&amp;J)</source>
        <translation>日本語 (&amp;J)</translation>
    </message>
    <message id="menu.ID_LANGUAGE_SYSTEM">
        <source>ｼｽﾃﾑに合わせる(&amp;S)</source>
        <translation>&amp;System</translation>
    </message>
    <message id="menu.ID_LINK_REVERSE">
        <source>向きを反転(&amp;I)</source>
        <translation>Reverse D&amp;irection</translation>
    </message>
    <message id="menu.ID_PICTURE_EXPORT">
        <source>図の出力(&amp;E)...</source>
        <translation>&amp;Export Picture...</translation>
    </message>
    <message id="menu.ID_PROPERTIES">
        <source>プロパティ(&amp;P)	Ctrl+P</source>
        <translation>&amp;Properties...	Ctrl+P</translation>
    </message>
    <message id="menu.ID_RELATED_DOCUMENT">
        <source>関連ドキュメント(&amp;B)	Ctrl+D</source>
        <translation>&amp;Browse Related Document	Ctrl+D</translation>
    </message>
    <message id="menu.ID_SETTINGS">
        <source>設定(&amp;I)...</source>
        <translation>Sett&amp;ings...</translation>
    </message>
    <message id="menu.ID_VIEW_GRID">
        <source>ｸﾞﾘｯﾄﾞ表示(&amp;G)</source>
        <translation>Show &amp;Grid</translation>
    </message>
    <message id="menu.ID_VIEW_GUIDES">
        <source>ｶﾞｲﾄﾞ(&amp;U)</source>
        <translation>G&amp;uides</translation>
    </message>
    <message id="menu.ID_VIEW_SNAP_TO_GRID">
        <source>ｸﾞﾘｯﾄﾞに合わせる(&amp;N)</source>
        <translation>S&amp;nap to Grid</translation>
    </message>
    <message id="menu.ID_VIEW_STATUS_BAR">
        <source>ｽﾃｰﾀｽ ﾊﾞｰ(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message id="menu.ID_VIEW_TOOLBAR">
        <source>ﾂｰﾙ ﾊﾞｰ(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message id="menu.ID_VIEW_ZOOM_100">
        <source>実際のｻｲｽﾞ(&amp;A)	Ctrl+0</source>
        <translation>&amp;Actual Size	Ctrl+0</translation>
    </message>
    <message id="menu.ID_VIEW_ZOOM_FIT_CANVAS">
        <source>ｷｬﾝﾊﾞｽ全体を表示(&amp;W)</source>
        <translation>&amp;Whole Canvas</translation>
    </message>
    <message id="menu.ID_VIEW_ZOOM_FIT_CONTENT">
        <source>図形全体を表示(&amp;F)</source>
        <translation>&amp;Fit All Elements</translation>
    </message>
    <message id="menu.ID_VIEW_ZOOM_IN">
        <source>拡大(&amp;I)	Ctrl++</source>
        <translation>Zoom &amp;In	Ctrl++</translation>
    </message>
    <message id="menu.ID_VIEW_ZOOM_OUT">
        <source>縮小(&amp;O)	Ctrl+-</source>
        <translation>Zoom &amp;Out	Ctrl+-</translation>
    </message>
    <message id="menu.ID_WINDOW_ARRANGE">
        <source>ｱｲｺﾝの整列(&amp;A)</source>
        <translation>&amp;Arrange Icons</translation>
    </message>
    <message id="menu.ID_WINDOW_CASCADE">
        <source>重ねて表示(&amp;C)</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message id="menu.ID_WINDOW_NEW">
        <source>新しいｳｨﾝﾄﾞｳを開く(&amp;N)</source>
        <translation>&amp;New Window</translation>
    </message>
    <message id="menu.ID_WINDOW_TILE_HORZ">
        <source>並べて表示(&amp;T)</source>
        <translation>&amp;Tile</translation>
    </message>
    <message id="menu.config">
        <source>設定(&amp;C)</source>
        <translation>&amp;Configure</translation>
    </message>
    <message id="menu.edit">
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message id="menu.file">
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message id="menu.help">
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message id="menu.language">
        <source>言語 / Language(&amp;L)</source>
        <translation>言語 / &amp;Language</translation>
    </message>
    <message id="menu.view">
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message id="menu.window">
        <source>ｳｨﾝﾄﾞｳ(&amp;W)</source>
        <translation>&amp;Window</translation>
    </message>
    <message id="picture.emptyDiagram">
        <source>図が空です (要素がひとつもありません)。</source>
        <translation>The diagram is empty: it has no elements.</translation>
    </message>
    <message id="picture.tooWide">
        <source>%1 x %2 ピクセルの画像は幅が広すぎて描画できません (幅は %3 ピクセルまで)。</source>
        <translation>An image of %1 x %2 pixels is too wide to draw (at most %3 pixels across).</translation>
    </message>
    <message id="print.cancel">
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message id="print.endFailed">
        <source>印刷を終了できませんでした。</source>
        <translation>Printing could not be finished.</translation>
    </message>
    <message id="print.failed">
        <source>%1 を印刷できませんでした。
%2</source>
        <translation>%1 could not be printed.
%2</translation>
    </message>
    <message id="print.fitOnePage">
        <source>1 ﾍﾟｰｼﾞに収める</source>
        <translation>Fit on one page</translation>
    </message>
    <message id="print.manyPages">
        <source>%1 を等倍で印刷すると %2 ﾍﾟｰｼﾞになります。続けますか?</source>
        <translation>Printed at full size, %1 takes %2 pages. Continue?</translation>
    </message>
    <message id="print.noPrintableArea">
        <source>用紙に印刷できる領域がありません。</source>
        <translation>The paper has no printable area.</translation>
    </message>
    <message id="print.nothing">
        <source>印刷する図がありません。</source>
        <translation>There is no diagram to print.</translation>
    </message>
    <message id="print.pageFailed">
        <source>次のページを開始できませんでした。</source>
        <translation>The next page could not be started.</translation>
    </message>
    <message id="print.pageSetup">
        <source>ﾍﾟｰｼﾞ設定</source>
        <translation>Page Setup</translation>
    </message>
    <message id="print.placement">
        <source>図の配置</source>
        <translation>Placement</translation>
    </message>
    <message id="print.previewProgress">
        <source>%1 / %2 ﾍﾟｰｼﾞを準備しています...</source>
        <translation>Preparing page %1 of %2...</translation>
    </message>
    <message id="print.previewTitle">
        <source>印刷ﾌﾟﾚﾋﾞｭｰ - %1</source>
        <translation>Print Preview - %1</translation>
    </message>
    <message id="print.progress">
        <source>%1 / %2 ﾍﾟｰｼﾞを印刷しています...</source>
        <translation>Printing page %1 of %2...</translation>
    </message>
    <message id="print.startFailed">
        <source>印刷を開始できませんでした。</source>
        <translation>Printing could not be started.</translation>
    </message>
    <message id="print.tileActualSize">
        <source>等倍で複数ﾍﾟｰｼﾞに分割</source>
        <translation>Actual size on several pages</translation>
    </message>
    <message id="print.title">
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message id="print.tooManyPages">
        <source>図 (%1 x %2) を等倍で印刷すると %3 ページを超えます。</source>
        <translation>Printed at actual size, the diagram (%1 x %2) takes more than %3 pages.</translation>
    </message>
    <message id="prompt.copyWithoutPicture">
        <source>ｺﾋﾟｰ範囲が大きすぎるため、他のｱﾌﾟﾘｹｰｼｮﾝ向けの図は付けていません</source>
        <translation>The copy is too large: no picture was added for other applications</translation>
    </message>
    <message id="prompt.freeLine">
        <source>ﾀﾞﾌﾞﾙｸﾘｯｸかｷｰ入力で線を確定、Esc ｷｰで取り消し</source>
        <translation>Double-click or press a key to finish the line; Esc abandons it</translation>
    </message>
    <message id="prompt.outsideCanvas">
        <source>ｷｬﾝﾊﾞｽの外に図形があります (出力と印刷には入りません)</source>
        <translation>Some elements lie outside the canvas (exports and printing leave them out)</translation>
    </message>
    <message id="read.bytesAfterDocument">
        <source>文書は %1 バイト目で終わっていますが、その後に %2 バイト続いています</source>
        <translation>The document ends at byte %1, but %2 more bytes follow it</translation>
    </message>
    <message id="read.tooLargeBytes">
        <source>ファイルが大きすぎます (上限は %1 バイト)。</source>
        <translation>The file is too large (the limit is %1 bytes).</translation>
    </message>
    <message id="read.tooLargeKilobytes">
        <source>ファイルが大きすぎます (上限は %1 KB)。</source>
        <translation>The file is too large (the limit is %1 KB).</translation>
    </message>
    <message id="recovery.brokenText">
        <source>次のﾌｧｲﾙは読めないため復元できません。確認できるよう、そのまま残してあります(ﾁｪｯｸして破棄すると削除します):
%1</source>
        <translation>The following files cannot be read and cannot be restored. They are kept so that you can look at them (checked ones are deleted by Discard):
%1</translation>
    </message>
    <message id="recovery.confirmDiscard">
        <source>選んだ %1 件の回復用ﾌｧｲﾙを削除します。削除した変更は元に戻せません。よろしいですか?</source>
        <translation>The chosen recovery files (%1) will be deleted. Deleted changes cannot be brought back. Continue?</translation>
    </message>
    <message id="recovery.discard">
        <source>破棄(&amp;D)</source>
        <translation>&amp;Discard</translation>
    </message>
    <message id="recovery.file">
        <source>ﾌｧｲﾙ</source>
        <translation>File</translation>
    </message>
    <message id="recovery.folderWasOpen">
        <source>ﾌｫﾙﾀﾞが他のﾕｰｻﾞｰにも書き込めるようになっていたため、中の回復用ﾌｧｲﾙは読み込みません。ﾌｫﾙﾀﾞは本人だけが使えるように直しました。</source>
        <translation>Other users could write in the folder, so the recovery files in it are not loaded. The folder has been made private.</translation>
    </message>
    <message id="recovery.later">
        <source>後で(&amp;L)</source>
        <translation>&amp;Later</translation>
    </message>
    <message id="recovery.location">
        <source>場所</source>
        <translation>Location</translation>
    </message>
    <message id="recovery.lockError">
        <source>ﾛｯｸ: %1</source>
        <translation>Lock: %1</translation>
    </message>
    <message id="recovery.lockIsFolder">
        <source>ﾛｯｸﾌｧｲﾙ %1 がﾌｫﾙﾀﾞです。</source>
        <translation>The lock file %1 is a folder.</translation>
    </message>
    <message id="recovery.lockIsLink">
        <source>ﾛｯｸﾌｧｲﾙ %1 がｼﾝﾎﾞﾘｯｸ ﾘﾝｸです。</source>
        <translation>The lock file %1 is a symbolic link.</translation>
    </message>
    <message id="recovery.lockNotRegular">
        <source>ﾛｯｸﾌｧｲﾙ %1 が通常のﾌｧｲﾙではありません。</source>
        <translation>The lock file %1 is not a regular file.</translation>
    </message>
    <message id="recovery.lockOfOtherUser">
        <source>ﾛｯｸﾌｧｲﾙ %1 が別のﾕｰｻﾞｰのものです。</source>
        <translation>The lock file %1 belongs to another user.</translation>
    </message>
    <message id="recovery.name">
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message id="recovery.notFolder">
        <source>ﾌｫﾙﾀﾞではありません。</source>
        <translation>This is not a folder.</translation>
    </message>
    <message id="recovery.offerText">
        <source>前回、Tessera が正しく終了しなかったため、保存されていない変更が残っています。
復元すると、ﾁｪｯｸした文書をそれぞれ変更された文書として開きます。ﾁｪｯｸを外した文書は次の起動まで残します。</source>
        <translation>Tessera did not end properly last time, and changes that were not saved are left.
Restore opens each checked document as a modified document. Unchecked ones are kept until the next start.</translation>
    </message>
    <message id="recovery.otherUsersFolder">
        <source>別のﾕｰｻﾞｰのﾌｫﾙﾀﾞです。</source>
        <translation>The folder belongs to another user.</translation>
    </message>
    <message id="recovery.pending">
        <source>保存されていない変更が %1 に残っています。</source>
        <translation>Unsaved changes are kept in %1.</translation>
    </message>
    <message id="recovery.reason">
        <source>理由</source>
        <translation>Reason</translation>
    </message>
    <message id="recovery.record">
        <source>記録: %1</source>
        <translation>Record: %1</translation>
    </message>
    <message id="recovery.recordBadPath">
        <source>記録のﾊﾟｽが正しくありません。</source>
        <translation>The record&apos;s path is not valid.</translation>
    </message>
    <message id="recovery.recordUnreadable">
        <source>記録を読めません。</source>
        <translation>The record cannot be read.</translation>
    </message>
    <message id="recovery.restore">
        <source>復元(&amp;R)</source>
        <translation>&amp;Restore</translation>
    </message>
    <message id="recovery.time">
        <source>日時</source>
        <translation>Date and Time</translation>
    </message>
    <message id="recovery.title">
        <source>Tessera - 変更の復元</source>
        <translation>Tessera - Recover Changes</translation>
    </message>
    <message id="recovery.tooShort">
        <source>文書として短すぎます (%1 バイト)。</source>
        <translation>It is too short for a document (%1 bytes).</translation>
    </message>
    <message id="recovery.unfinishedSave">
        <source>%1 (保存が完了していません)</source>
        <translation>%1 (the save did not finish)</translation>
    </message>
    <message id="recovery.unreadWhenRestored">
        <source>次の回復用ﾌｧｲﾙは読めないため復元できませんでした。確認できるよう、そのまま残してあります。
%1
%2</source>
        <translation>The following recovery files could not be read and were not restored. They are kept so that you can look at them.
%1
%2</translation>
    </message>
    <message id="recovery.unsavedNew">
        <source>(未保存の新規ﾌｧｲﾙ)</source>
        <translation>(new file, never saved)</translation>
    </message>
    <message id="recovery.writeFailed">
        <source>回復用のﾌｧｲﾙを書き込めませんでした: %1</source>
        <translation>The recovery file could not be written: %1</translation>
    </message>
    <message id="save.documentSaved">
        <source>%1 は保存しました。</source>
        <translation>%1 was saved.</translation>
    </message>
    <message id="save.sameAsDocument">
        <source>保存した文書と同じファイルなので出力しませんでした。</source>
        <translation>It was not written because it is the saved document&apos;s own file.</translation>
    </message>
    <message id="save.stagedCopyKept">
        <source>新しい内容は %1 に残してあります。</source>
        <translation>The new contents are kept in %1.</translation>
    </message>
    <message id="save.unknownFormat">
        <source>exportOnSave の「%1」は出力できる形式ではないので無視しました (%2)。</source>
        <translation>&quot;%1&quot; in exportOnSave is no format that can be written, so it was ignored (%2).</translation>
    </message>
    <message id="settings.add">
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message id="settings.canvasSize">
        <source>画面ｻｲｽﾞ:</source>
        <translation>Canvas size:</translation>
    </message>
    <message id="settings.delete">
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message id="settings.finite">
        <source>有限</source>
        <translation>Limited</translation>
    </message>
    <message id="settings.group">
        <source>設定情報</source>
        <translation>Settings</translation>
    </message>
    <message id="settings.height">
        <source>高さ</source>
        <translation>Height</translation>
    </message>
    <message id="settings.saveFailed">
        <source>設定ファイル %1 を保存できませんでした。
%2</source>
        <translation>The settings file %1 could not be saved.
%2</translation>
    </message>
    <message id="settings.stereotypes">
        <source>ｽﾃﾚｵﾀｲﾌﾟ</source>
        <translation>Stereotypes</translation>
    </message>
    <message id="settings.undoCount">
        <source>Undo回数:</source>
        <translation>Undo steps:</translation>
    </message>
    <message id="settings.undoMax">
        <source>最大回数：</source>
        <translation>Maximum:</translation>
    </message>
    <message id="settings.unreadable">
        <source>ファイルを読み込めないため、書き換えられません。</source>
        <translation>The file cannot be read, so it cannot be changed.</translation>
    </message>
    <message id="settings.valueHasLineBreak">
        <source>改行などを含む値は書き込めません。</source>
        <translation>A value with a line break cannot be written.</translation>
    </message>
    <message id="settings.width">
        <source>幅</source>
        <translation>Width</translation>
    </message>
    <message id="sys.accessDenied">
        <source>アクセスが拒否されました。</source>
        <translation>Access is denied.</translation>
    </message>
    <message id="sys.badDescriptor">
        <source>ファイル記述子が閉じられているか無効です。</source>
        <translation>The file descriptor is closed or not valid.</translation>
    </message>
    <message id="sys.brokenPipe">
        <source>読み手のいないパイプに書き込もうとしました。</source>
        <translation>The pipe has no reader.</translation>
    </message>
    <message id="sys.busy">
        <source>ファイルまたは装置が使用中です。</source>
        <translation>The file or device is busy.</translation>
    </message>
    <message id="sys.io">
        <source>入出力エラーが発生しました。</source>
        <translation>An input/output error occurred.</translation>
    </message>
    <message id="sys.isDirectory">
        <source>フォルダーです。</source>
        <translation>This is a folder.</translation>
    </message>
    <message id="sys.nameTooLong">
        <source>ファイル名が長すぎます。</source>
        <translation>The file name is too long.</translation>
    </message>
    <message id="sys.noDevice">
        <source>装置がありません。</source>
        <translation>There is no such device.</translation>
    </message>
    <message id="sys.noSpace">
        <source>ディスクの空き領域が不足しています。</source>
        <translation>There is not enough space on the disk.</translation>
    </message>
    <message id="sys.notDirectory">
        <source>パスの途中にフォルダーでないものがあります。</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message id="sys.notFound">
        <source>ファイルまたはフォルダーが見つかりません。</source>
        <translation>The file or folder cannot be found.</translation>
    </message>
    <message id="sys.other">
        <source>システムのエラー %1 が発生しました (%2)。</source>
        <translation>System error %1 occurred (%2).</translation>
    </message>
    <message id="sys.partialWrite">
        <source>ファイルの一部しか書き込めませんでした。</source>
        <translation>Only part of the file could be written.</translation>
    </message>
    <message id="sys.quota">
        <source>ディスクの使用量の上限を超えました。</source>
        <translation>The disk quota is exceeded.</translation>
    </message>
    <message id="sys.readOnlyFs">
        <source>読み取り専用のファイルシステムです。</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message id="sys.tooLarge">
        <source>ファイルが大きすぎます。</source>
        <translation>The file is too large.</translation>
    </message>
    <message id="sys.tooManyFiles">
        <source>開いているファイルが多すぎます。</source>
        <translation>Too many files are open.</translation>
    </message>
    <message id="sys.tooManyLinks">
        <source>シンボリックリンクが多すぎます。</source>
        <translation>There are too many symbolic links.</translation>
    </message>
    <message id="usage.cropPicturesOnly">
        <source>--crop は図 (.bmp, .png, .svg, .pdf) にだけ使えます</source>
        <translation>--crop applies to pictures only (.bmp, .png, .svg, .pdf)</translation>
    </message>
    <message id="usage.cropScaleExportOnly">
        <source>--crop と --scale は --export とだけ使えます</source>
        <translation>--crop and --scale go with --export only</translation>
    </message>
    <message id="usage.filesDump">
        <source>--dump にはファイルを一つ指定します: IN.cdg</source>
        <translation>--dump takes one file: IN.cdg</translation>
    </message>
    <message id="usage.filesExport">
        <source>--export にはファイルを二つ指定します: IN.cdg OUT</source>
        <translation>--export takes two files: IN.cdg OUT</translation>
    </message>
    <message id="usage.filesExportBmp">
        <source>--export-bmp にはファイルを二つ指定します: IN.cdg OUT.bmp</source>
        <translation>--export-bmp takes two files: IN.cdg OUT.bmp</translation>
    </message>
    <message id="usage.filesImport">
        <source>--import にはファイルを二つ指定します: IN OUT.cdg</source>
        <translation>--import takes two files: IN OUT.cdg</translation>
    </message>
    <message id="usage.givenTwice">
        <source>%1 が二度指定されています</source>
        <translation>%1 given twice</translation>
    </message>
    <message id="usage.mustBeFirst">
        <source>%1 は最初の引数でなければなりません</source>
        <translation>%1 must be the first argument</translation>
    </message>
    <message id="usage.needsValue">
        <source>%1 には値が必要です</source>
        <translation>%1 needs a value</translation>
    </message>
    <message id="usage.needsValueOf">
        <source>%1 には値 %2 が必要です</source>
        <translation>%1 needs a value %2</translation>
    </message>
    <message id="usage.noDiagramText">
        <source>%1: 拡張子がこのコマンドの読む図のテキストを示していません</source>
        <translation>%1: the extension names no diagram text this command reads</translation>
    </message>
    <message id="usage.noLayoutExportOnly">
        <source>--no-layout は --export とだけ使えます</source>
        <translation>--no-layout goes with --export only</translation>
    </message>
    <message id="usage.noLayoutTextsOnly">
        <source>--no-layout は図のテキスト (.puml, .mmd) にだけ使えます</source>
        <translation>--no-layout applies to diagram texts only (.puml, .mmd)</translation>
    </message>
    <message id="usage.noPictureFormat">
        <source>%1: 拡張子がこのコマンドの書く形式を示していません</source>
        <translation>%1: the extension names no format this command writes</translation>
    </message>
    <message id="usage.outlinesExportOnly">
        <source>--svg-text=outlines は --export とだけ使えます</source>
        <translation>--svg-text=outlines goes with --export only</translation>
    </message>
    <message id="usage.outlinesSvgOnly">
        <source>--svg-text=outlines は .svg にだけ使えます</source>
        <translation>--svg-text=outlines applies to .svg only</translation>
    </message>
    <message id="usage.outputCdg">
        <source>%1: 出力は .cdg ファイルでなければなりません</source>
        <translation>%1: the output must be a .cdg file</translation>
    </message>
    <message id="usage.scalePngOnly">
        <source>--scale は .png にだけ使えます</source>
        <translation>--scale applies to .png only</translation>
    </message>
    <message id="usage.scaleRange">
        <source>--scale %1: 0.25 から 8 までの数ではありません</source>
        <translation>--scale %1: not a number from 0.25 to 8</translation>
    </message>
    <message id="usage.toolkitEditorOnly">
        <source>%1: Qt のオプションはエディターにだけ渡せます</source>
        <translation>%1: Qt&apos;s options go to the editor only</translation>
    </message>
    <message id="usage.unknownOption">
        <source>不明なオプションです: %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message id="window.next">
        <source>次のｳｨﾝﾄﾞｳ(&amp;W)</source>
        <translation>Next &amp;Window</translation>
    </message>
</context>
</TS>
