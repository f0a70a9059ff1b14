/*
 * Converts between code page 932 bytes and Qt's Unicode strings with iconv. Pure ASCII text takes
 * a shortcut past iconv. Other text runs through one of two converters, created on first use and
 * kept for the life of the program; both directions loop, converting up to a bad character,
 * writing "?" and resuming after it. The converters carry state, so two threads must not convert
 * in the same direction at once.
 */
#include "platform/Cp932Codec.h"

#include <cerrno>
#include <QList>
#include <iconv.h>
#include <vector>

namespace {

bool IsAscii(const char* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(p[i]) >= 0x80) {
            return false;
        }
    }
    return true;
}

// iconv descriptors are costly to open and painting converts every text on every paint.
class CConverter {
public:
    CConverter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~CConverter() {
        if (m_cd != reinterpret_cast<iconv_t>(-1)) {
            iconv_close(m_cd);
        }
    }
    CConverter(const CConverter&) = delete;
    CConverter& operator=(const CConverter&) = delete;

    bool IsValid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as possible; returns the number of input bytes consumed.
    std::size_t Run(const char* in, std::size_t inLen, std::vector<char>& out) {
        // Returns the shared descriptor to its initial state, so that an earlier call which
        // stopped midway cannot affect this one.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* pIn = const_cast<char*>(in);
        std::size_t inLeft = inLen;
        std::size_t used = out.size();
        for (;;) {
            // Growing may move the buffer, so pOut is recomputed from used on every pass.
            out.resize(used + inLeft * 4 + 16);
            char* pOut = out.data() + used;
            std::size_t outLeft = out.size() - used;
            std::size_t rc = iconv(m_cd, &pIn, &inLeft, &pOut, &outLeft);
            used = static_cast<std::size_t>(pOut - out.data());
            // Only a full output buffer is retried; invalid or incomplete input ends the loop with
            // the rest still counted in inLeft.
            if (rc != static_cast<std::size_t>(-1) || errno != E2BIG) {
                break;
            }
        }
        out.resize(used);
        return inLen - inLeft;
    }

private:
    iconv_t m_cd;
};

CConverter& Decoder() {
    // Naming the byte order keeps a byte order mark out of the output, which is read directly as
    // QChar units.
    static CConverter conv("UTF-16LE", "CP932");
    return conv;
}

CConverter& Encoder() {
    // Four bytes per character match the elements of toUcs4 and let FromUnicode step over exactly
    // one character.
    static CConverter conv("CP932", "UTF-32LE");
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
        // Without a converter each byte becomes the character of the same value.
        return QString::fromLatin1(pData, static_cast<qsizetype>(nLength));
    }
    QString result;
    std::vector<char> buf;
    std::size_t pos = 0;
    while (pos < nLength) {
        buf.clear();
        std::size_t done = conv.Run(pData + pos, nLength - pos, buf);
        result.append(reinterpret_cast<const QChar*>(buf.data()),
                      static_cast<qsizetype>(buf.size() / 2));
        pos += done;
        if (pos < nLength) {
            // An invalid or truncated byte sequence: one "?" for the lead byte.
            result.append(QLatin1Char('?'));
            // Stepping one byte guarantees progress and gives the next byte a fresh chance. For
            // the bytes 41 81, the first run consumes 1, the lone 81 becomes "?", and the result
            // is "A?".
            ++pos;
        }
    }
    return result;
}

std::string FromUnicode(const QString& str) {
    QByteArray latin;
    bool ascii = true;
    for (QChar ch : str) {
        if (ch.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        latin = str.toLatin1();
        return std::string(latin.constData(), static_cast<std::size_t>(latin.size()));
    }
    CConverter& conv = Encoder();
    // Surrogate pairs are joined here, so a character outside the basic plane yields one "?"
    // rather than two.
    QList<uint> ucs = str.toUcs4();
    std::string result;
    if (!conv.IsValid()) {
        for (uint c : ucs) {
            result += c < 0x80 ? static_cast<char>(c) : '?';
        }
        return result;
    }
    std::vector<char> buf;
    const char* pIn = reinterpret_cast<const char*>(ucs.constData());
    std::size_t total = static_cast<std::size_t>(ucs.size()) * 4;
    std::size_t pos = 0;
    while (pos < total) {
        buf.clear();
        std::size_t done = conv.Run(pIn + pos, total - pos, buf);
        result.append(buf.data(), buf.size());
        pos += done;
        if (pos < total) {
            result += '?';
            // If the second of three characters cannot be encoded, done is 4, pos moves on to 8,
            // and the third is converted by the next run.
            pos += 4;
        }
    }
    return result;
}

} // namespace Cp932Codec
