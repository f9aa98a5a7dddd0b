/*
 * Moves XML between files and pugixml documents, with Qt's strict reader as the judge of what is
 * well-formed. Loading decodes the bytes, checks the text and only then parses it; saving prints
 * the nodes, encodes them, checks the result and replaces the file last. In memory the "&" of an
 * entity reference is a marker character, put in by Parse and turned back by Save.
 */
#include "dictionary/xml_document.h"

#include <sstream>

#include <QRegularExpression>
#include <QStringConverter>
#include <QXmlStreamReader>

#include "platform/atomic_file.h"
#include "platform/error.h"

namespace corvana::Xml {

namespace {

/// Stands for the "&" of an entity reference while it is in memory, where pugixml would take it for text and escape
/// it. No XML text can hold this character.
constexpr QChar ReferenceMark = u'\uFFFF';

[[noreturn]] void Refuse(const QString& description) {
    throw Error(ObjectErrorBase + 302, "Xml", description);
}

// The second class repeats the start characters and adds digits, "-", "." and combining marks:
// "a-1" passes, "1a" and the empty name do not. A "$" in place of "\z" would let a final line
// break through.
bool IsName(const QString& name) {
    static const QString start =
        R"(:A-Z_a-z\x{C0}-\x{D6}\x{D8}-\x{F6}\x{F8}-\x{2FF}\x{370}-\x{37D}\x{37F}-\x{1FFF}\x{200C}\x{200D})"
        R"(\x{2070}-\x{218F}\x{2C00}-\x{2FEF}\x{3001}-\x{D7FF}\x{F900}-\x{FDCF}\x{FDF0}-\x{FFFD}\x{10000}-\x{EFFFF})";
    static const QRegularExpression pattern(
        QString(R"(\A[%1][%1\-.0-9\x{B7}\x{300}-\x{36F}\x{203F}\x{2040}]*\z)").arg(start));
    return pattern.match(name).hasMatch();
}

// Of the characters below U+0020, tab, line feed and carriage return alone pass. Refusing U+FFFF
// keeps the reference marker free for Parse.
bool IsText(const QString& text) {
    static const QRegularExpression forbidden(R"([\x{0}-\x{8}\x{B}\x{C}\x{E}-\x{1F}\x{FFFE}\x{FFFF}])");
    return text.isValidUtf16() && !text.contains(forbidden);
}

/// Qt's reader is the strict one, and never opens what an entity or a document type points to.
void CheckWellFormed(const QString& text) {
    CheckedText(text);
    QXmlStreamReader reader(text);
    // With namespaces off, an undeclared prefix is no error and "a:b" is checked as one name.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        CheckedName(reader.qualifiedName().toString());
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            CheckedName(attribute.qualifiedName().toString());
        }
    }
    if (reader.hasError()) Refuse("The XML is not well-formed: " + reader.errorString());
}

void Parse(pugi::xml_document& document, QString text, bool preserveWhitespace) {
    // In "&my; &amp; &#65;" the first "&" alone becomes the marker; pugixml resolves the other
    // two.
    static const QRegularExpression entityReference("&(?!#|(?:lt|gt|amp|apos|quot);)");
    const QByteArray bytes = text.replace(entityReference, ReferenceMark).toUtf8();
    // Without parse_eol line ends stay as they were read; pugixml would otherwise turn CRLF into
    // LF.
    const unsigned options = (pugi::parse_full & ~pugi::parse_eol) | (preserveWhitespace ? pugi::parse_ws_pcdata : 0);
    const pugi::xml_parse_result result =
        document.load_buffer(bytes.constData(), bytes.size(), options, pugi::encoding_utf8);
    if (result) return;
    // Drops the nodes that pugixml read before it failed.
    document.reset();
    Refuse(QString("The XML is not well-formed: ") + result.description());
}

QByteArray DeclaredEncoding(const QString& text) {
    static const QRegularExpression declaration(R"(\A<\?xml\s[^>]*?encoding\s*=\s*["']([^"']*))");
    const QRegularExpressionMatch match = declaration.match(text);
    return match.hasMatch() ? match.captured(1).toLatin1().toUpper() : "UTF-8";
}

QString DecodeDocument(const QByteArray& bytes) {
    // A byte order mark, or a "<" in UTF-16 or UTF-32, outranks the declaration. Otherwise the
    // bytes are read as Latin-1, which gives each byte a character and so leaves an ASCII
    // declaration legible.
    const auto marked = QStringConverter::encodingForData(bytes, u'<');
    const QByteArray encoding =
        marked ? QByteArray(QStringConverter::nameForEncoding(*marked)) : DeclaredEncoding(QString::fromLatin1(bytes));
    // Stateless makes a sequence cut off at the end an error, not input that waits for more.
    QStringDecoder decoder(encoding.constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) Refuse("Unknown encoding " + encoding);
    QString text = decoder(bytes);
    if (decoder.hasError()) Refuse("The XML is not valid " + encoding);
    return text;
}

/// A character that the encoding lacks becomes a character reference.
QByteArray EncodeDocument(const QString& text) {
    const QByteArray encoding = DeclaredEncoding(text);
    const bool needsMark = encoding == "UTF-16" || encoding == "UTF-32";
    QStringEncoder encoder(encoding.constData(),
                           needsMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    if (!encoder.isValid()) Refuse("Unknown encoding " + encoding);
    if (encoding.startsWith("UTF")) return encoder(text);

    QStringEncoder trial(encoding.constData());
    QStringDecoder back(encoding.constData());
    QString encodable;
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        // A character fits if it survives the round trip. In ISO-8859-1 "é" does, while "€" does
        // not and is written as "&#8364;". Going by code points keeps surrogate pairs whole.
        const bool fits = code < 0x80 || QString(back(QByteArray(trial(character)))) == character;
        encodable += fits ? character : QString("&#%1;").arg(uint{code});
    }
    return encoder(encodable);
}

}  // namespace

QByteArray CheckedName(const QString& name) {
    if (!IsName(name)) Refuse(QString("\"%1\" is not an XML name").arg(name));
    return name.toUtf8();
}

QByteArray CheckedText(const QString& text) {
    if (!IsText(text)) Refuse("The text has a character that XML does not allow");
    return text.toUtf8();
}

void Declare(pugi::xml_document& document, const QString& settings) {
    // A ">" could close the declaration early and let the settings add markup of their own.
    if (settings.contains('>')) Refuse("An XML declaration cannot hold \">\"");
    // A document without a root element is not well-formed, so one is lent for the check and
    // removed at the end.
    const QString sample = "<?xml " + settings + "?><sample/>";
    CheckWellFormed(sample);
    Parse(document, sample, false);
    document.remove_child(document.document_element());
}

void Load(pugi::xml_document& document, const QString& path, bool preserveWhitespace) {
    const QString text = DecodeDocument(ReadWholeFile(path));
    CheckWellFormed(text);
    Parse(document, text, preserveWhitespace);
}

void Save(const pugi::xml_document& document, const QString& path) {
    std::ostringstream stream;
    for (const pugi::xml_node& node : document) {
        node.print(stream, "", pugi::format_raw, pugi::encoding_utf8);
        stream << "\r\n";
    }
    const QByteArray bytes = EncodeDocument(QString::fromStdString(stream.str()).replace(ReferenceMark, u'&'));
    // Callers can reach the document itself, and a name may not fit the encoding: only the result can be trusted.
    CheckWellFormed(DecodeDocument(bytes));
    ReplaceFile(path, bytes);
}

}  // namespace corvana::Xml
