/*
 * Tests CString, a string of code page 932 bytes, in which a character takes one or two bytes and
 * a second byte can equal an ASCII character such as a backslash or a letter. The first tests
 * convert between Unicode and these bytes, with a question mark for whatever has no counterpart,
 * and check that Cp932Codec gives the same text when it decodes in pieces. The others cover
 * searching, comparing, cutting, trimming and formatting, where lengths and positions count bytes.
 * Expected values are mostly written as raw bytes, so a mistake in the encoder cannot hide behind
 * the same mistake in the decoder.
 */
#include "core/CString.h"
#include "core/Cp932Codec.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace {

// One text in both encodings. The table below holds pairs that convert both ways without loss; the
// question mark test reuses the type for pairs that can only be encoded.
struct CCodeCase {
    const char* pszUtf8;
    // Literals are split where a hex escape is followed by a character that is itself a hex digit:
    // "\x83" "F" is two bytes, while "\x83F" would be read as one escape too large for a char.
    // Neither field may contain a zero byte, since both are read up to the first one.
    const char* pszCp932;
};

// Every Japanese text of the program's resources with its bytes in code page 932, as the
// Windows table has them.
const CCodeCase RESOURCE_TEXTS[] = {
    {"Tessera のﾊﾞｰｼﾞｮﾝ情報(&A)...",
     "Tessera \x82\xCC\xCA\xDE\xB0\xBC\xDE\xAE\xDD\x8F\xEE\x95\xF1(&A)..."},
    {"Tessera ﾌｧｲﾙ (*.cdg)", "Tessera \xCC\xA7\xB2\xD9 (*.cdg)"},
    {"Tesseraのﾊﾞｰｼﾞｮﾝ情報", "Tessera\x82\xCC\xCA\xDE\xB0\xBC\xDE\xAE\xDD\x8F\xEE\x95\xF1"},
    {"Undo回数:", "Undo\x89\xF1\x90\x94:"},
    {"\\nTessera\\nTessera\\nTessera ﾌｧｲﾙ (*.cdg)\\n.cdg\\nTessera.Document\\nTessera Document",
     "\\nTessera\\nTessera\\nTessera \xCC\xA7\xB2\xD9 (*.cdg)\\n.cdg\\nTessera.Document\\nTessera "
     "Document"},
    {"←", "\x81\xA9"},
    {"→", "\x81\xA8"},
    {"《", "\x81s"},
    {"》", "\x81t"},
    {"すべてを選択", "\x82\xB7\x82\xD7\x82\xC4\x82\xF0\x91I\x91\xF0"},
    {"すべて選択", "\x82\xB7\x82\xD7\x82\xC4\x91I\x91\xF0"},
    {"すべて選択(&A)\tCtrl+A", "\x82\xB7\x82\xD7\x82\xC4\x91I\x91\xF0(&A)\tCtrl+A"},
    {"すべて選択(&A)\\tCtrl+A", "\x82\xB7\x82\xD7\x82\xC4\x91I\x91\xF0(&A)\\tCtrl+A"},
    {"やり直し(&R)\tCtrl+Y", "\x82\xE2\x82\xE8\x92\xBC\x82\xB5(&R)\tCtrl+Y"},
    {"やり直し(&R)\\tCtrl+Y", "\x82\xE2\x82\xE8\x92\xBC\x82\xB5(&R)\\tCtrl+Y"},
    {"オブジェクトの追加(&O)", "\x83I\x83u\x83W\x83"
                               "F\x83N\x83g\x82\xCC\x92\xC7\x89\xC1(&O)"},
    {"クラスの追加(&K)\tCtrl+K", "\x83N\x83\x89\x83X\x82\xCC\x92\xC7\x89\xC1(&K)\tCtrl+K"},
    {"クラスの追加(&K)\\tCtrl+K", "\x83N\x83\x89\x83X\x82\xCC\x92\xC7\x89\xC1(&K)\\tCtrl+K"},
    {"ノートの追加(&N)", "\x83m\x81[\x83g\x82\xCC\x92\xC7\x89\xC1(&N)"},
    {"パッケージの追加(&P)", "\x83p\x83"
                             "b\x83P\x81[\x83W\x82\xCC\x92\xC7\x89\xC1(&P)"},
    {"フォント(&F)...", "\x83t\x83H\x83\x93\x83g(&F)..."},
    {"フリーラインの追加(&F)", "\x83t\x83\x8A\x81[\x83\x89\x83"
                               "C\x83\x93\x82\xCC\x92\xC7\x89\xC1(&F)"},
    {"プロパティ(&P)\tCtrl+P", "\x83v\x83\x8D\x83p\x83"
                               "e\x83"
                               "B(&P)\tCtrl+P"},
    {"プロパティ(&P)\\tCtrl+P", "\x83v\x83\x8D\x83p\x83"
                                "e\x83"
                                "B(&P)\\tCtrl+P"},
    {"ユースケースの追加(&U)", "\x83\x86\x81[\x83X\x83P\x81[\x83X\x82\xCC\x92\xC7\x89\xC1(&U)"},
    {"上を揃える", "\x8F\xE3\x82\xF0\x91\xB5\x82\xA6\x82\xE9"},
    {"上書き保存(&S)\tCtrl+S", "\x8F\xE3\x8F\x91\x82\xAB\x95\xDB\x91\xB6(&S)\tCtrl+S"},
    {"下を揃える", "\x89\xBA\x82\xF0\x91\xB5\x82\xA6\x82\xE9"},
    {"並べて表示", "\x95\xC0\x82\xD7\x82\xC4\x95\\\x8E\xA6"},
    {"並べて表示(&T)", "\x95\xC0\x82\xD7\x82\xC4\x95\\\x8E\xA6(&T)"},
    {"作業中のｳｨﾝﾄﾞｳを複写して表示", "\x8D\xEC\x8B\xC6\x92\x86\x82\xCC\xB3\xA8\xDD\xC4\xDE\xB3\x82"
                                     "\xF0\x95\xA1\x8E\xCA\x82\xB5\x82\xC4\x95\\\x8E\xA6"},
    {"作業中のｳｨﾝﾄﾞｳを閉じ、変更したﾌｧｲﾙの保存を指示",
     "\x8D\xEC\x8B\xC6\x92\x86\x82\xCC\xB3\xA8\xDD\xC4\xDE\xB3\x82\xF0\x95\xC2\x82\xB6\x81"
     "A\x95\xCF\x8DX\x82\xB5\x82\xBD\xCC\xA7\xB2\xD9\x82\xCC\x95\xDB\x91\xB6\x82\xF0\x8Ew\x8E\xA6"},
    {"作業中のﾌｧｲﾙを上書きして保存", "\x8D\xEC\x8B\xC6\x92\x86\x82\xCC\xCC\xA7\xB2\xD9\x82\xF0\x8F"
                                     "\xE3\x8F\x91\x82\xAB\x82\xB5\x82\xC4\x95\xDB\x91\xB6"},
    {"作業中のﾌｧｲﾙを新しい名前で保存",
     "\x8D\xEC\x8B\xC6\x92\x86\x82\xCC\xCC\xA7\xB2\xD9\x82\xF0\x90V\x82\xB5\x82\xA2\x96\xBC\x91O"
     "\x82\xC5\x95\xDB\x91\xB6"},
    {"作業中のﾌｧｲﾙを閉じる",
     "\x8D\xEC\x8B\xC6\x92\x86\x82\xCC\xCC\xA7\xB2\xD9\x82\xF0\x95\xC2\x82\xB6\x82\xE9"},
    {"作業中のﾌｧｲﾙをﾋﾞｯﾄﾏｯﾌﾟで保存", "\x8D\xEC\x8B\xC6\x92\x86\x82\xCC\xCC\xA7\xB2\xD9\x82\xF0\xCB"
                                     "\xDE\xAF\xC4\xCF\xAF\xCC\xDF\x82\xC5\x95\xDB\x91\xB6"},
    {"依存", "\x88\xCB\x91\xB6"},
    {"保存", "\x95\xDB\x91\xB6"},
    {"元に戻す", "\x8C\xB3\x82\xC9\x96\xDF\x82\xB7"},
    {"元に戻す(&U)\tCtrl+Z", "\x8C\xB3\x82\xC9\x96\xDF\x82\xB7(&U)\tCtrl+Z"},
    {"元に戻す(&U)\\tCtrl+Z", "\x8C\xB3\x82\xC9\x96\xDF\x82\xB7(&U)\\tCtrl+Z"},
    {"切り取り", "\x90\xD8\x82\xE8\x8E\xE6\x82\xE8"},
    {"切り取り(&T)\tCtrl+X", "\x90\xD8\x82\xE8\x8E\xE6\x82\xE8(&T)\tCtrl+X"},
    {"削除", "\x8D\xED\x8F\x9C"},
    {"削除(&D)\tDelete", "\x8D\xED\x8F\x9C(&D)\tDelete"},
    {"削除(&D)\\tDelete", "\x8D\xED\x8F\x9C(&D)\\tDelete"},
    {"前のｳｨﾝﾄﾞｳに切り替える",
     "\x91O\x82\xCC\xB3\xA8\xDD\xC4\xDE\xB3\x82\xC9\x90\xD8\x82\xE8\x91\xD6\x82\xA6\x82\xE9"},
    {"前のﾍﾟｲﾝ", "\x91O\x82\xCC\xCD\xDF\xB2\xDD"},
    {"単方向", "\x92P\x95\xFB\x8C\xFC"},
    {"右端を揃える", "\x89"
                     "E\x92[\x82\xF0\x91\xB5\x82\xA6\x82\xE9"},
    {"名前をつけて保存", "\x96\xBC\x91O\x82\xF0\x82\xC2\x82\xAF\x82\xC4\x95\xDB\x91\xB6"},
    {"名前を付けて保存(&A)...",
     "\x96\xBC\x91O\x82\xF0\x95t\x82\xAF\x82\xC4\x95\xDB\x91\xB6(&A)..."},
    {"基本", "\x8A\xEE\x96{"},
    {"実線", "\x8E\xC0\x90\xFC"},
    {"属性の表示", "\x91\xAE\x90\xAB\x82\xCC\x95\\\x8E\xA6"},
    {"左端を揃える", "\x8D\xB6\x92[\x82\xF0\x91\xB5\x82\xA6\x82\xE9"},
    {"幅", "\x95\x9D"},
    {"指定のｳｨﾝﾄﾞｳを表示", "\x8Ew\x92\xE8\x82\xCC\xB3\xA8\xDD\xC4\xDE\xB3\x82\xF0\x95\\\x8E\xA6"},
    {"指定のﾌｧｲﾙを開く", "\x8Ew\x92\xE8\x82\xCC\xCC\xA7\xB2\xD9\x82\xF0\x8AJ\x82\xAD"},
    {"操作の表示", "\x91\x80\x8D\xEC\x82\xCC\x95\\\x8E\xA6"},
    {"文字", "\x95\xB6\x8E\x9A"},
    {"文字の追加", "\x95\xB6\x8E\x9A\x82\xCC\x92\xC7\x89\xC1"},
    {"文字の追加(&S)", "\x95\xB6\x8E\x9A\x82\xCC\x92\xC7\x89\xC1(&S)"},
    {"新しいｳｨﾝﾄﾞｳを開く(&N)",
     "\x90V\x82\xB5\x82\xA2\xB3\xA8\xDD\xC4\xDE\xB3\x82\xF0\x8AJ\x82\xAD(&N)"},
    {"新規にﾌｧｲﾙを作成", "\x90V\x8BK\x82\xC9\xCC\xA7\xB2\xD9\x82\xF0\x8D\xEC\x90\xAC"},
    {"新規作成(&N)\tCtrl+N", "\x90V\x8BK\x8D\xEC\x90\xAC(&N)\tCtrl+N"},
    {"新規ｳｨﾝﾄﾞｳ", "\x90V\x8BK\xB3\xA8\xDD\xC4\xDE\xB3"},
    {"新規ﾌｧｲﾙ", "\x90V\x8BK\xCC\xA7\xB2\xD9"},
    {"既存のﾌｧｲﾙを開く", "\x8A\xF9\x91\xB6\x82\xCC\xCC\xA7\xB2\xD9\x82\xF0\x8AJ\x82\xAD"},
    {"最大回数：", "\x8D\xC5\x91\xE5\x89\xF1\x90\x94\x81"
                   "F"},
    {"最近使ったﾌｧｲﾙ", "\x8D\xC5\x8B\xDF\x8Eg\x82\xC1\x82\xBD\xCC\xA7\xB2\xD9"},
    {"有限", "\x97L\x8C\xC0"},
    {"次のｳｨﾝﾄﾞｳに切り替える",
     "\x8E\x9F\x82\xCC\xB3\xA8\xDD\xC4\xDE\xB3\x82\xC9\x90\xD8\x82\xE8\x91\xD6\x82\xA6\x82\xE9"},
    {"次のﾍﾟｲﾝ", "\x8E\x9F\x82\xCC\xCD\xDF\xB2\xDD"},
    {"汎化", "\x94\xC4\x89\xBB"},
    {"点線", "\x93_\x90\xFC"},
    {"状態/ｱｸｼｮﾝ状態", "\x8F\xF3\x91\xD4/\xB1\xB8\xBC\xAE\xDD\x8F\xF3\x91\xD4"},
    {"画面ｻｲｽﾞ:", "\x89\xE6\x96\xCA\xBB\xB2\xBD\xDE:"},
    {"直前に行った動作を元に戻す", "\x92\xBC\x91O\x82\xC9\x8Ds\x82\xC1\x82\xBD\x93\xAE\x8D\xEC\x82"
                                   "\xF0\x8C\xB3\x82\xC9\x96\xDF\x82\xB7"},
    {"直前に行った動作を繰り返す", "\x92\xBC\x91O\x82\xC9\x8Ds\x82\xC1\x82\xBD\x93\xAE\x8D\xEC\x82"
                                   "\xF0\x8CJ\x82\xE8\x95\xD4\x82\xB7"},
    {"終了", "\x8FI\x97\xB9"},
    {"終了状態", "\x8FI\x97\xB9\x8F\xF3\x91\xD4"},
    {"編集(&E)", "\x95\xD2\x8FW(&E)"},
    {"繰り返す", "\x8CJ\x82\xE8\x95\xD4\x82\xB7"},
    {"表示", "\x95\\\x8E\xA6"},
    {"表示(&V)", "\x95\\\x8E\xA6(&V)"},
    {"補助線", "\x95\xE2\x8F\x95\x90\xFC"},
    {"補助線の追加", "\x95\xE2\x8F\x95\x90\xFC\x82\xCC\x92\xC7\x89\xC1"},
    {"設定(&C)", "\x90\xDD\x92\xE8(&C)"},
    {"設定(&I)...", "\x90\xDD\x92\xE8(&I)..."},
    {"設定情報", "\x90\xDD\x92\xE8\x8F\xEE\x95\xF1"},
    {"貼り付け", "\x93\\\x82\xE8\x95t\x82\xAF"},
    {"貼り付け(&P)\tCtrl+V", "\x93\\\x82\xE8\x95t\x82\xAF(&P)\tCtrl+V"},
    {"追加", "\x92\xC7\x89\xC1"},
    {"選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存",
     "\x91I\x91\xF0\x94\xCD\x88\xCD\x82\xF0\x90\xD8\x82\xE8\x8E\xE6\x82\xC1\x82\xC4\xB8\xD8\xAF\xCC"
     "\xDF\xCE\xDE\xB0\xC4\xDE\x82\xC9\x95\xDB\x91\xB6"},
    {"選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存",
     "\x91I\x91\xF0\x94\xCD\x88\xCD\x82\xF0\xBA\xCB\xDF\xB0\x82\xB5\x82\xC4\xB8\xD8\xAF\xCC\xDF\xCE"
     "\xDE\xB0\xC4\xDE\x82\xC9\x95\xDB\x91\xB6"},
    {"重ねて表示", "\x8F"
                   "d\x82\xCB\x82\xC4\x95\\\x8E\xA6"},
    {"重ねて表示(&C)", "\x8F"
                       "d\x82\xCB\x82\xC4\x95\\\x8E\xA6(&C)"},
    {"閉じる", "\x95\xC2\x82\xB6\x82\xE9"},
    {"閉じる(&C)", "\x95\xC2\x82\xB6\x82\xE9(&C)"},
    {"開く", "\x8AJ\x82\xAD"},
    {"開く(&O)...\tCtrl+O", "\x8AJ\x82\xAD(&O)...\tCtrl+O"},
    {"開始状態", "\x8AJ\x8En\x8F\xF3\x91\xD4"},
    {"関連", "\x8A\xD6\x98"
             "A"},
    {"関連の作成(&L)\tCtrl+L", "\x8A\xD6\x98"
                               "A\x82\xCC\x8D\xEC\x90\xAC(&L)\tCtrl+L"},
    {"関連の作成(&L)\\tCtrl+L", "\x8A\xD6\x98"
                                "A\x82\xCC\x8D\xEC\x90\xAC(&L)\\tCtrl+L"},
    {"関連ドキュメント(&B)\tCtrl+D", "\x8A\xD6\x98"
                                     "A\x83h\x83L\x83\x85\x83\x81\x83\x93\x83g(&B)\tCtrl+D"},
    {"関連ドキュメント(&B)\\tCtrl+D", "\x8A\xD6\x98"
                                      "A\x83h\x83L\x83\x85\x83\x81\x83\x93\x83g(&B)\\tCtrl+D"},
    {"関連ﾄﾞｷｭﾒﾝﾄ", "\x8A\xD6\x98"
                    "A\xC4\xDE\xB7\xAD\xD2\xDD\xC4"},
    {"関連ﾄﾞｷｭﾒﾝﾄ:", "\x8A\xD6\x98"
                     "A\xC4\xDE\xB7\xAD\xD2\xDD\xC4:"},
    {"関連ﾄﾞｷｭﾒﾝﾄを開く", "\x8A\xD6\x98"
                          "A\xC4\xDE\xB7\xAD\xD2\xDD\xC4\x82\xF0\x8AJ\x82\xAD"},
    {"限定子", "\x8C\xC0\x92\xE8\x8Eq"},
    {"集約", "\x8FW\x96\xF1"},
    {"高さ", "\x8D\x82\x82\xB3"},
    {"ＭＳ ゴシック", "\x82l\x82r \x83S\x83V\x83"
                      "b\x83N"},
    {"ＭＳ Ｐゴシック", "\x82l\x82r \x82o\x83S\x83V\x83"
                        "b\x83N"},
    {"ｱｲｺﾝ", "\xB1\xB2\xBA\xDD"},
    {"ｱｲｺﾝの整列", "\xB1\xB2\xBA\xDD\x82\xCC\x90\xAE\x97\xF1"},
    {"ｱｲｺﾝの整列(&A)", "\xB1\xB2\xBA\xDD\x82\xCC\x90\xAE\x97\xF1(&A)"},
    {"ｱｸｼｮﾝ/", "\xB1\xB8\xBC\xAE\xDD/"},
    {"ｱｸﾀｰ", "\xB1\xB8\xC0\xB0"},
    {"ｱｸﾃｨﾋﾞﾃｨの表示", "\xB1\xB8\xC3\xA8\xCB\xDE\xC3\xA8\x82\xCC\x95\\\x8E\xA6"},
    {"ｱﾌﾟﾘｹｰｼｮﾝの切り替え",
     "\xB1\xCC\xDF\xD8\xB9\xB0\xBC\xAE\xDD\x82\xCC\x90\xD8\x82\xE8\x91\xD6\x82\xA6"},
    {"ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", "\xB1\xCC\xDF\xD8\xB9\xB0\xBC\xAE\xDD\x82\xCC\x8FI\x97\xB9(&X)"},
    {"ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示",
     "\xB1\xCC\xDF\xD8\xB9\xB0\xBC\xAE\xDD\x82\xF0\x8FI\x97\xB9\x82\xB5\x81"
     "A\xCC\xA7\xB2\xD9\x82\xCC\x95\xDB\x91\xB6\x82\xF0\x8Ew\x8E\xA6"},
    {"ｲﾝﾀｰﾌｪｰｽ", "\xB2\xDD\xC0\xB0\xCC\xAA\xB0\xBD"},
    {"ｳｨﾝﾄﾞｳ(&W)", "\xB3\xA8\xDD\xC4\xDE\xB3(&W)"},
    {"ｳｨﾝﾄﾞｳの下部にｱｲｺﾝを整列", "\xB3\xA8\xDD\xC4\xDE\xB3\x82\xCC\x89\xBA\x95\x94\x82\xC9\xB1\xB2"
                                 "\xBA\xDD\x82\xF0\x90\xAE\x97\xF1"},
    {"ｳｨﾝﾄﾞｳの位置を変更", "\xB3\xA8\xDD\xC4\xDE\xB3\x82\xCC\x88\xCA\x92u\x82\xF0\x95\xCF\x8DX"},
    {"ｳｨﾝﾄﾞｳのｻｲｽﾞを変更", "\xB3\xA8\xDD\xC4\xDE\xB3\x82\xCC\xBB\xB2\xBD\xDE\x82\xF0\x95\xCF\x8DX"},
    {"ｳｨﾝﾄﾞｳを並べて表示",
     "\xB3\xA8\xDD\xC4\xDE\xB3\x82\xF0\x95\xC0\x82\xD7\x82\xC4\x95\\\x8E\xA6"},
    {"ｳｨﾝﾄﾞｳを最大化する",
     "\xB3\xA8\xDD\xC4\xDE\xB3\x82\xF0\x8D\xC5\x91\xE5\x89\xBB\x82\xB7\x82\xE9"},
    {"ｳｨﾝﾄﾞｳを最小化する",
     "\xB3\xA8\xDD\xC4\xDE\xB3\x82\xF0\x8D\xC5\x8F\xAC\x89\xBB\x82\xB7\x82\xE9"},
    {"ｳｨﾝﾄﾞｳを通常のｻｲｽﾞに戻す", "\xB3\xA8\xDD\xC4\xDE\xB3\x82\xF0\x92\xCA\x8F\xED\x82\xCC\xBB\xB2"
                                 "\xBD\xDE\x82\xC9\x96\xDF\x82\xB7"},
    {"ｳｨﾝﾄﾞｳを重ねて表示", "\xB3\xA8\xDD\xC4\xDE\xB3\x82\xF0\x8F"
                           "d\x82\xCB\x82\xC4\x95\\\x8E\xA6"},
    {"ｵﾌﾞｼﾞｪｸﾄ", "\xB5\xCC\xDE\xBC\xDE\xAA\xB8\xC4"},
    {"ｶﾅ", "\xB6\xC5"},
    {"ｶﾗｰ", "\xB6\xD7\xB0"},
    {"ｶﾗｰ:", "\xB6\xD7\xB0:"},
    {"ｶﾗｰの設定", "\xB6\xD7\xB0\x82\xCC\x90\xDD\x92\xE8"},
    {"ｷｬﾝｾﾙ", "\xB7\xAC\xDD\xBE\xD9"},
    {"ｸﾗｽ", "\xB8\xD7\xBD"},
    {"ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け", "\xB8\xD8\xAF\xCC\xDF\xCE\xDE\xB0\xC4\xDE\x82\xCC\x93\xE0\x97"
                                   "e\x82\xF0\x93\\\x82\xE8\x95t\x82\xAF"},
    {"ｺﾋﾟｰ", "\xBA\xCB\xDF\xB0"},
    {"ｺﾋﾟｰ(&C)\tCtrl+C", "\xBA\xCB\xDF\xB0(&C)\tCtrl+C"},
    {"ｺﾝﾎﾟｼﾞｼｮﾝ", "\xBA\xDD\xCE\xDF\xBC\xDE\xBC\xAE\xDD"},
    {"ｼｸﾞﾅﾙ(受信)", "\xBC\xB8\xDE\xC5\xD9(\x8E\xF3\x90M)"},
    {"ｼｸﾞﾅﾙ(送信)", "\xBC\xB8\xDE\xC5\xD9(\x91\x97\x90M)"},
    {"ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "\xBD\xC3\xB0\xC0\xBD \xCA\xDE\xB0(&S)"},
    {"ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示",
     "\xBD\xC3\xB0\xC0\xBD \xCA\xDE\xB0\x82\xCC \x95\\\x8E\xA6/\x94\xF1\x95\\\x8E\xA6"},
    {"ｽﾃｰﾀｽ ﾊﾞｰの表示切り替え",
     "\xBD\xC3\xB0\xC0\xBD \xCA\xDE\xB0\x82\xCC\x95\\\x8E\xA6\x90\xD8\x82\xE8\x91\xD6\x82\xA6"},
    {"ｽﾃﾚｵﾀｲﾌﾟ", "\xBD\xC3\xDA\xB5\xC0\xB2\xCC\xDF"},
    {"ﾂｰﾙ ﾊﾞｰ(&T)", "\xC2\xB0\xD9 \xCA\xDE\xB0(&T)"},
    {"ﾂｰﾙ ﾊﾞｰの 表示/非表示",
     "\xC2\xB0\xD9 \xCA\xDE\xB0\x82\xCC \x95\\\x8E\xA6/\x94\xF1\x95\\\x8E\xA6"},
    {"ﾂｰﾙ ﾊﾞｰの表示切り替え",
     "\xC2\xB0\xD9 \xCA\xDE\xB0\x82\xCC\x95\\\x8E\xA6\x90\xD8\x82\xE8\x91\xD6\x82\xA6"},
    {"ﾃｷｽﾄｶﾗｰ", "\xC3\xB7\xBD\xC4\xB6\xD7\xB0"},
    {"ﾃｷｽﾄｶﾗｰ:", "\xC3\xB7\xBD\xC4\xB6\xD7\xB0:"},
    {"ﾃｷｽﾄｶﾗｰの設定", "\xC3\xB7\xBD\xC4\xB6\xD7\xB0\x82\xCC\x90\xDD\x92\xE8"},
    {"ﾃﾞｼｼﾞｮﾝ/ﾏｰｼﾞ", "\xC3\xDE\xBC\xBC\xDE\xAE\xDD/\xCF\xB0\xBC\xDE"},
    {"ﾄﾞｷｭﾒﾝﾄ", "\xC4\xDE\xB7\xAD\xD2\xDD\xC4"},
    {"ﾉｰﾄ", "\xC9\xB0\xC4"},
    {"ﾊﾞｰｼﾞｮﾝ情報", "\xCA\xDE\xB0\xBC\xDE\xAE\xDD\x8F\xEE\x95\xF1"},
    {"ﾊﾟｯｹｰｼﾞ", "\xCA\xDF\xAF\xB9\xB0\xBC\xDE"},
    {"ﾋﾞｯﾄﾏｯﾌﾟ出力(&B)...", "\xCB\xDE\xAF\xC4\xCF\xAF\xCC\xDF\x8Fo\x97\xCD(&B)..."},
    {"ﾌｧｲﾙ(&F)", "\xCC\xA7\xB2\xD9(&F)"},
    {"ﾌｫｰｸ/ｼﾞｮｲﾝ", "\xCC\xAB\xB0\xB8/\xBC\xDE\xAE\xB2\xDD"},
    {"ﾌｫｰｸ/ｼﾞｮｲﾝ(横)", "\xCC\xAB\xB0\xB8/\xBC\xDE\xAE\xB2\xDD(\x89\xA1)"},
    {"ﾌｫｰｸ/ｼﾞｮｲﾝ(縦)", "\xCC\xAB\xB0\xB8/\xBC\xDE\xAE\xB2\xDD(\x8F"
                       "c)"},
    {"ﾌｫﾝﾄを変更", "\xCC\xAB\xDD\xC4\x82\xF0\x95\xCF\x8DX"},
    {"ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示",
     "\xCC\xDF\xDB\xB8\xDE\xD7\xD1\x82\xCC\x8F\xEE\x95\xF1\x81"
     "A\xCA\xDE\xB0\xBC\xDE\xAE\xDD\x82\xBB\x82\xB5\x82\xC4\x92\x98\x8D\xEC\x8C\xA0\x82\xF0\x95\\"
     "\x8E\xA6"},
    {"ﾌﾟﾛﾊﾟﾃｨ", "\xCC\xDF\xDB\xCA\xDF\xC3\xA8"},
    {"ﾌﾟﾛﾊﾟﾃｨを開く", "\xCC\xDF\xDB\xCA\xDF\xC3\xA8\x82\xF0\x8AJ\x82\xAD"},
    {"ﾍﾙﾌﾟ(&H)", "\xCD\xD9\xCC\xDF(&H)"},
    {"ﾕｰｽｹｰｽ", "\xD5\xB0\xBD\xB9\xB0\xBD"},
    {"ﾚﾃﾞｨ", "\xDA\xC3\xDE\xA8"},
    {"《》", "\x81s\x81t"},
};

TEST(CString, ResourceTextsEncodeToCodePage932AndBack) {
    // Covers both widths: ｶﾅ is the two bytes B6 C5, one for each half-width kana, while 保存 is 95
    // DB 91 B6, two for each character. 表示 is 95 5C 8E A6, with a backslash byte inside its first
    // character.
    for (const CCodeCase& c : RESOURCE_TEXTS) {
        CString str = CString::FromUtf8(c.pszUtf8);
        EXPECT_EQ(str.Bytes(), std::string(c.pszCp932)) << c.pszUtf8;
        // Decodes the bytes just produced, so this shows a true round trip only because the check
        // above has compared them with the table.
        EXPECT_EQ(str.ToUnicode(), QString::fromUtf8(c.pszUtf8)) << c.pszUtf8;
    }
}

TEST(CString, CharactersOutsideCodePage932BecomeQuestionMarks) {
    // One question mark stands for one character, not for each UTF-16 unit: 😀 is a surrogate pair,
    // yet "a😀b" gives "a?b". The neighbours must survive, as in "表€表", which becomes 95 5C 3F 95
    // 5C.
    const CCodeCase cases[] = {
        {"€", "?"},     {"😀", "?"},
        {"a😀b", "a?b"}, {"表€表", "\x95\\?\x95\\"},
        {"é", "?"},     {"ﾚﾃﾞｨ€", "\xDA\xC3\xDE\xA8?"},
    };
    for (const CCodeCase& c : cases) {
        EXPECT_EQ(CString::FromUtf8(c.pszUtf8).Bytes(), std::string(c.pszCp932)) << c.pszUtf8;
    }
    // An unpaired surrogate is no character either.
    QString lone = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    // 0xD800 is a high surrogate, and the b after it is not the low half it needs. Only the
    // surrogate is replaced; taking the next unit along with it would lose the b.
    EXPECT_EQ(CString::FromUnicode(lone).Bytes(), "a?b");
}

// The opposite direction: each byte that belongs to no character gives one question mark, and
// decoding goes on with the very next byte.
TEST(CString, InvalidBytesDecodeToQuestionMarks) {
    struct CDecodeCase {
        std::string bytes;
        const char* pszUtf8;
    };
    // In "\x81 x" the space (20) is below the trail byte range, which begins at 40. So 81 alone
    // becomes a question mark and the space is read again as a character of its own, giving "? x"
    // and not "?x".
    const CDecodeCase cases[] = {
        {"\x81", "?"},                     // lead byte at the end
        {"a\x9F", "a?"},                   //
        {"\x81 x", "? x"},                 // lead byte without a valid trail byte
        {"\x80", "?"},                     // undefined single bytes
        {"\xA0", "?"},                     //
        {"\xFD\xFE\xFF", "???"},           //
        {"\x82\xA0\xFF\x83\x41", "あ?ア"}, // valid characters around an invalid byte
    };
    for (const CDecodeCase& c : cases) {
        EXPECT_EQ(CString(c.bytes).ToUnicode(), QString::fromUtf8(c.pszUtf8)) << c.pszUtf8;
    }
    // A long run of invalid bytes decodes in full.
    std::string junk(100000, '\xFF');
    // The length matters as much as the content: 100000 bad bytes must give exactly 100000
    // question marks, with no early stop and no merging of a run.
    EXPECT_EQ(CString(junk).ToUnicode(), QString(100000, QLatin1Char('?')));
    std::string mixed;
    for (int i = 0; i < 20000; ++i) {
        // Each group is one valid two-byte character and one invalid byte, so the decoder has to
        // fall back into step 20000 times.
        mixed += "\x82\xA0\xFF";
    }
    QString decoded = CString(mixed).ToUnicode();
    // 60000 bytes in groups of three give two characters a group, hence 40000. Checking only the
    // first four characters afterwards is enough to show the pattern.
    ASSERT_EQ(decoded.size(), 40000);
    EXPECT_EQ(decoded.left(4), QString::fromUtf8("あ?あ?"));
}

// Long texts are converted a piece at a time; wherever a piece ends, the pieces give what the
// whole text gives, even where a lead byte is cut from its trail byte or has none.
TEST(CString, PiecesDecodeAsTheWholeText) {
    // 16 bytes that decode to 12 characters: five one-byte characters, the space after the stray
    // 81 among them, then four complete pairs (82 A0, 82 A2, 83 41, 88 9F) and four bytes that
    // become question marks (the first 81, 80, FD and the final 81). Between them the piece sizes
    // cut at each of these places.
    const std::string bytes = "a\x82\xA0\x82\xA2\xB1\x81 x\x83\x41\x80\xFD\x88\x9F\x81";
    const QString whole = CString(bytes).ToUnicode();
    // Runs from one byte at a time up to the full 16, where a single piece covers the text.
    for (std::size_t nMax = 1; nMax <= bytes.size(); ++nMax) {
        QString joined;
        for (std::size_t nAt = 0; nAt < bytes.size();) {
            std::size_t nUsed = 0;
            // The function gets all the bytes that remain, not just nMax of them, so it can see
            // whether a lead byte at the end of the piece has its trail byte. It keeps nothing
            // between calls; the caller moves on by nUsed.
            joined +=
                Cp932Codec::ToUnicodePiece(bytes.data() + nAt, bytes.size() - nAt, nMax, &nUsed);
            // A piece that used nothing would leave nAt where it is and the loop would never end,
            // so this has to stop the test.
            ASSERT_GT(nUsed, 0u) << nMax;
            // The one extra byte is for a trail byte: with nMax 1 at 82 A0, both bytes must be
            // used, because neither half can be decoded alone.
            ASSERT_LE(nUsed, nMax + 1) << nMax;
            nAt += nUsed;
        }
        EXPECT_EQ(joined, whole) << nMax;
    }
}

// "表" and "ソ" end in the byte of '\\', "ア" in the byte of 'A'.
TEST(CString, SearchesStepOverTwoByteCharacters) {
    // By byte offset: C is 0, the colon 1, the first backslash 2, 表 takes 3 and 4 (95 5C), the
    // second real backslash is 5 and a is 6. Results are these offsets, not character counts.
    CString path("C:\\\x95\\\\a.cdg"); // C:\表\a.cdg
    EXPECT_EQ(path.Find('\\'), 2);
    // The search starts on the lead byte of 表 and has to pass over its trail byte at 4, which a
    // plain byte search would return.
    EXPECT_EQ(path.Find('\\', 3), 5);
    EXPECT_EQ(path.ReverseFind('\\'), 5);
    EXPECT_EQ(path.Find("\\a"), 5);
    EXPECT_EQ(CString("\x83\\").Find('\\'), -1);
    // Searching backwards meets the 5C first, and that byte alone does not tell whether it is a
    // backslash or the end of ソ; the lead byte before it decides.
    EXPECT_EQ(CString("\x83\\").ReverseFind('\\'), -1);
    EXPECT_EQ(CString("\x83"
                      "A")
                  .Find("A"),
              -1);
    // The bytes are 83 41 41. The first 41 belongs to ア, so the match is the letter at 2 and not
    // the one at 1.
    EXPECT_EQ(CString("\x83"
                      "AA")
                  .Find("A"),
              2);
    // An empty search text matches at the start position.
    EXPECT_EQ(CString("abc").Find(""), 0);
    EXPECT_EQ(CString("abc").Find('c', 9), -1);
    // A negative start finds nothing, although a c is there. It is not raised to 0, unlike the
    // start given to Mid.
    EXPECT_EQ(CString("abc").Find("c", -1), -1);
}

// Only the sign of the result is tested. Folding applies to single-byte letters and leaves trail
// bytes alone, or 83 41 and 83 61 would compare as equal. The order goes by whole character codes:
// DA counts as 00DA and comes before 8341, although as a first byte DA is greater than 83.
TEST(CString, CompareNoCaseFoldsAsciiLettersOnly) {
    EXPECT_EQ(CString("Diagram.CDG").CompareNoCase("diagram.cdg"), 0);
    // After folding, c is less than d. Without folding the lower-case a (61) would come after A
    // (41) and the sign would be reversed.
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    // When one text is the beginning of the other, the longer one is greater.
    EXPECT_GT(CString("abc").CompareNoCase("AB"), 0);
    // ア (83 41) and ヂ (83 61) differ only in a trail byte that looks like a letter.
    EXPECT_NE(CString("\x83"
                      "A")
                  .CompareNoCase(CString("\x83"
                                         "a")),
              0);
    // Character codes order a two-byte character after every single byte.
    EXPECT_LT(CString("\xDA").CompareNoCase(CString("\x83"
                                                    "A")),
              0);
}

TEST(CString, LengthsAndRangesOutOfBoundsGiveEmptyOrWholeStrings) {
    // A negative length gives an empty string; it does not mean "up to the terminator".
    EXPECT_TRUE(CString("abc", -1).IsEmpty());
    // With a null pointer the length is disregarded and nothing is read.
    EXPECT_TRUE(CString(nullptr, 3).IsEmpty());
    // The constructor that repeats a character treats a negative count as zero.
    EXPECT_TRUE(CString('x', -3).IsEmpty());
    EXPECT_EQ(CString('x', 3), "xxx");
    CString s("abcdef");
    // A start before the beginning counts as 0, so the whole string comes back.
    EXPECT_EQ(s.Mid(-5), "abcdef");
    EXPECT_EQ(s.Mid(4), "ef");
    // A start beyond the last byte gives an empty string and no error.
    EXPECT_EQ(s.Mid(9), "");
    // The count is cut to what is left: 6 bytes minus the start 2 leaves 4.
    EXPECT_EQ(s.Mid(2, 100), "cdef");
    // A negative count gives an empty string, while a count beyond the length, as in the next
    // line, gives the whole one.
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Left(100), "abcdef");
    EXPECT_EQ(s.Right(2), "ef");
    EXPECT_EQ(s.Right(100), "abcdef");
}

TEST(CString, TrimRemovesWhiteSpaceOnly) {
    // 表 (95 5C) stands between two runs of white space. Its trail byte is a backslash, which must
    // not be mistaken for part of the escape-like characters around it.
    CString s(" \t\v\f\x95\\\r\n ");
    // Changes the string in place and works on both ends, the vertical tab and form feed included.
    s.Trim();
    EXPECT_EQ(s.Bytes(), "\x95\\");
}

TEST(CString, Format) {
    CString s;
    // The result replaces what the string held. As with printf, the arguments must match the
    // format: %d takes the int and %s a zero-terminated char pointer.
    s.Format("%d x %s", 1000, "2000");
    EXPECT_EQ(s, "1000 x 2000");
}

} // namespace

// Only a lead byte that ends the text alone changes; a trail byte in the lead range does not.
TEST(StringTest, WholeCharactersShowsALoneFinalLeadByteAsAQuestionMark) {
    // Whether the last byte stands alone can only be told by pairing from the front: in 82 82 82
    // the first two make a character and the third is left over, while in 82 9F the final byte is
    // already used as a trail. The question mark takes the place of one byte, so the length stays
    // the same. Other bytes pass unchanged, even A0, which ToUnicode shows as a question mark.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"ab", "ab"},
        {"a\x82", "a?"},
        {"\x82\xa0", "\x82\xa0"},      // one character
        {"\x82\x9f\x82", "\x82\x9f?"}, // its trail 0x9f is in the lead range too
        {"\x82\x9f", "\x82\x9f"},
        {"\x82\x82\x82", "\x82\x82?"},
        {"\xa0\x82", "\xa0?"}, // a single-byte kana before it
    };
    for (const auto& [pszIn, pszOut] : cases) {
        // Both sides are CString, so this compares the stored bytes without any decoding, which
        // could itself turn a lone lead byte into a question mark and hide a failure.
        EXPECT_EQ(CString(pszIn).WholeCharacters(), CString(pszOut)) << pszIn;
    }
}
