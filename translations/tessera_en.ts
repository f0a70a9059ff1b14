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
Color</translation>
    </message>
    <message id="ID_SET_TEXT_COLOR">
        <source>ﾃｷｽﾄｶﾗｰの設定
ﾃｷｽﾄｶﾗｰ</source>
        <translation>Set the text color
Text Color</translation>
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
    <message id="export.mermaidTooLong">
        <source>Mermaid のテキストは %1 文字で、Mermaid が既定で描く %2 文字を超えています。描くには Mermaid の maxTextSize を大きくしてください。</source>
        <translation>The Mermaid text has %1 characters, more than the %2 Mermaid draws by default. Raise Mermaid’s maxTextSize to draw it.</translation>
    </message>
    <message id="export.openDocument">
        <source>開いている文書のファイルなので置き換えません。</source>
        <translation>This file is a document open in the editor; it is not replaced.</translation>
    </message>
    <message id="export.unknownExtension">
        <source>拡張子「%1」の形式では出力できません。出力できる形式は %2 です。</source>
        <translation>No format can be written under the extension “%1”. The formats are %2.</translation>
    </message>
    <message id="export.writtenWithNotice">
        <source>図を %1 に出力しました。
%2</source>
        <translation>The diagram was written to %1.
%2</translation>
    </message>
    <message id="headless.standardOutput">
        <source>標準出力</source>
        <translation>standard output</translation>
    </message>
    <message id="headless.unfinishedSave">
        <source>保存が途中で終わっています。新しい内容は %1 にあります。</source>
        <translation>A save did not finish; the new contents are in %1.</translation>
    </message>
    <message id="import.choosePrompt">
        <source>%1 には図が複数あります。取り込む図を選んでください:</source>
        <translation>%1 holds several diagrams. Choose the one to import:</translation>
    </message>
    <message id="import.chooseTitle">
        <source>図の選択</source>
        <translation>Choose a diagram</translation>
    </message>
    <message id="import.failed">
        <source>%1 を取り込めませんでした。
%2</source>
        <translation>%1 could not be imported.
%2</translation>
    </message>
    <message id="import.filterAll">
        <source>すべてのﾌｧｲﾙ (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message id="import.filterDiagramText">
        <source>図のﾃｷｽﾄ (*.puml *.plantuml *.pu *.iuml *.wsd *.mmd *.mermaid *.md)</source>
        <translation>Diagram text (*.puml *.plantuml *.pu *.iuml *.wsd *.mmd *.mermaid *.md)</translation>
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
        <translation>Open</translation>
    </message>
    <message id="import.reportSummary">
        <source>%1 を取り込みました。取り込めなかった行が %2 か所あります(詳細を表示)。</source>
        <translation>%1 was imported. %2 places could not be imported (see the details).</translation>
    </message>
    <message id="import.reportTitle">
        <source>取り込み</source>
        <translation>Import</translation>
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
    <message id="print.cancel">
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message id="print.manyPages">
        <source>%1 を等倍で印刷すると %2 ﾍﾟｰｼﾞになります。続けますか?</source>
        <translation>Printed at full size, %1 takes %2 pages. Continue?</translation>
    </message>
    <message id="print.previewProgress">
        <source>%1 / %2 ﾍﾟｰｼﾞを準備しています...</source>
        <translation>Preparing page %1 of %2...</translation>
    </message>
    <message id="print.progress">
        <source>%1 / %2 ﾍﾟｰｼﾞを印刷しています...</source>
        <translation>Printing page %1 of %2...</translation>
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
        <translation>Delete the %1 selected recovery files? The changes in them cannot be brought back.</translation>
    </message>
    <message id="recovery.folderWasOpen">
        <source>ﾌｫﾙﾀﾞが他のﾕｰｻﾞｰにも書き込めるようになっていたため、中の回復用ﾌｧｲﾙは読み込みません。ﾌｫﾙﾀﾞは本人だけが使えるように直しました。</source>
        <translation>Other users could write in the folder, so the recovery files in it are not loaded. The folder has been made private.</translation>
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
    <message id="recovery.offerText">
        <source>前回、Tessera が正しく終了しなかったため、保存されていない変更が残っています。
復元すると、ﾁｪｯｸした文書をそれぞれ変更された文書として開きます。ﾁｪｯｸを外した文書は次の起動まで残します。</source>
        <translation>Tessera did not end properly last time, and changes that were not saved are left.
Restore opens each checked document as a modified document. Unchecked ones are kept until the next start.</translation>
    </message>
    <message id="recovery.tooShort">
        <source>文書として短すぎます (%1 バイト)。</source>
        <translation>Too short for a document (%1 bytes).</translation>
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
    <message id="save.stagedCopyKept">
        <source>新しい内容は %1 に残してあります。</source>
        <translation>The new contents are kept in %1.</translation>
    </message>
</context>
</TS>
