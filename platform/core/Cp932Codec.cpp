#include "core/Cp932Codec.h"

#include <QList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace {

bool IsAscii(const char* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(p[i]) >= 0x80) {
            return false;
        }
    }
    return true;
}

// iconv descriptors are costly to open and painting converts every text on every paint. One
// per thread: a descriptor keeps its state between calls, and export bands draw in parallel.
class CConverter {
public:
    CConverter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~CConverter() {
        if (IsValid()) {
            iconv_close(m_cd);
        }
    }
    CConverter(const CConverter&) = delete;
    CConverter& operator=(const CConverter&) = delete;

    bool IsValid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts all of the input into out (which grows as needed). Each input unit of
    // nUnitIn bytes that cannot be converted becomes the replacement bytes. Linear in the
    // input however much of it is invalid. Unless bFinal, a character cut off by the end of
    // the input is left for the next call; returns the bytes used.
    std::size_t Run(const char* in, std::size_t nIn, std::size_t nUnitIn, const char* pReplacement,
                    std::size_t nReplacement, std::string& out, bool bFinal = true) {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* pIn = const_cast<char*>(in);
        std::size_t inLeft = nIn;
        std::size_t used = 0;
        while (inLeft > 0) {
            char* pOut = out.data() + used;
            std::size_t outLeft = out.size() - used;
            std::size_t rc = iconv(m_cd, &pIn, &inLeft, &pOut, &outLeft);
            used = static_cast<std::size_t>(pOut - out.data());
            if (rc != static_cast<std::size_t>(-1)) {
                continue;
            }
            if (errno == E2BIG) {
                out.resize(out.size() * 2 + 16);
                continue;
            }
            if (errno == EINVAL && !bFinal) {
                break;
            }
            // An invalid or unmappable unit (or a truncated one at the end): replace it and go
            // on after it.
            if (out.size() - used < nReplacement) {
                out.resize(out.size() * 2 + 16);
            }
            std::memcpy(out.data() + used, pReplacement, nReplacement);
            used += nReplacement;
            std::size_t skip = std::min(nUnitIn, inLeft);
            pIn += skip;
            inLeft -= skip;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        out.resize(used);
        return nIn - inLeft;
    }

private:
    iconv_t m_cd;
};

CConverter& Decoder() {
    thread_local CConverter conv("UTF-16LE", "CP932");
    return conv;
}

CConverter& Encoder() {
    thread_local CConverter conv("CP932", "UTF-32LE");
    return conv;
}

} // namespace

namespace Cp932Codec {

QString ToUnicode(const char* pData, std::size_t nLength) {
    if (IsAscii(pData, nLength)) {
        return QString::fromLatin1(pData, static_cast<qsizetype>(nLength));
    }
    CConverter& conv = Decoder();
    if (!conv.IsValid()) {
        QString result(static_cast<qsizetype>(nLength), Qt::Uninitialized);
        for (std::size_t i = 0; i < nLength; ++i) {
            auto c = static_cast<unsigned char>(pData[i]);
            result[static_cast<qsizetype>(i)] = QChar(c < 0x80 ? c : u'?');
        }
        return result;
    }
    // Every byte gives at most one UTF-16 unit.
    std::string buf(nLength * 2 + 16, '\0');
    static const char replacement[2] = {'?', '\0'};
    conv.Run(pData, nLength, 1, replacement, 2, buf);
    return QString(reinterpret_cast<const QChar*>(buf.data()),
                   static_cast<qsizetype>(buf.size() / 2));
}

QString ToUnicodePiece(const char* pData, std::size_t nLength, std::size_t nMaxBytes,
                       std::size_t* pnUsed) {
    const bool bFinal = nLength <= nMaxBytes;
    const std::size_t n = bFinal ? nLength : nMaxBytes;
    CConverter& conv = Decoder();
    if (IsAscii(pData, n) || !conv.IsValid()) {
        *pnUsed = n;
        return ToUnicode(pData, n);
    }
    std::string buf(n * 2 + 16, '\0');
    static const char replacement[2] = {'?', '\0'};
    *pnUsed = conv.Run(pData, n, 1, replacement, 2, buf, bFinal);
    if (*pnUsed == 0) {
        // A lone lead byte and a piece of one byte: take it with its trail byte.
        return ToUnicodePiece(pData, nLength, nMaxBytes + 1, pnUsed);
    }
    return QString(reinterpret_cast<const QChar*>(buf.data()),
                   static_cast<qsizetype>(buf.size() / 2));
}

std::string FromUnicode(const QString& str) {
    bool ascii = true;
    for (QChar ch : str) {
        if (ch.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        QByteArray latin = str.toLatin1();
        return std::string(latin.constData(), static_cast<std::size_t>(latin.size()));
    }
    // Unpaired surrogates come out as U+FFFD, which the encoder turns into "?".
    QList<uint> ucs = str.toUcs4();
    CConverter& conv = Encoder();
    std::string result;
    if (!conv.IsValid()) {
        for (uint c : ucs) {
            result += c < 0x80 ? static_cast<char>(c) : '?';
        }
        return result;
    }
    // Every character gives at most two bytes.
    result.resize(static_cast<std::size_t>(ucs.size()) * 2 + 16);
    conv.Run(reinterpret_cast<const char*>(ucs.constData()),
             static_cast<std::size_t>(ucs.size()) * 4, 4, "?", 1, result);
    return result;
}

} // namespace Cp932Codec
