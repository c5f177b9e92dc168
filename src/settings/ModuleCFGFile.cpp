#include "settings/ModuleCFGFile.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/Gravacao.h"
#include "arquivos/Sobras.h"
#include "arquivos/Trecho.h"
#include "model/TextoGuardado.h"
#include "platform/DiretorioPrograma.h"
#include "platform/LinhasDeTexto.h"
#include "settings/TS_Cfg.h"

#include <QDir>
#include <QFileDevice>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <vector>

namespace ModuleCFGFile {

QString CaminhoCfg()
{
    return QDir(DiretorioPrograma()).filePath(QStringLiteral("Tessarindo.cfg"));
}

LinhasCfg LeLinhasCfg()
{
    LinhasCfg r;
    // Read again at once: a copy's rewrite puts its whole file at the name in one step, so what is there now is whole.
    for (int vez = 0; vez < Sobras::Tentativas; ++vez) {
        const ArquivoDestino::Destino arquivo(CaminhoCfg());
        r = LeLinhasCfg(arquivo);
        // Another file took the name of the one the look found, or none is there now: another copy's rewrite put its
        // own in place.
        if (r.erro.Numero == 0 || !arquivo.Substituido())
            break;
    }
    return r;
}

LinhasCfg LeLinhasCfg(const ArquivoDestino::Destino& arquivo)
{
    LinhasCfg r;
    if (!arquivo.Recusa().isEmpty())
        r.erro = {qint16(QFileDevice::OpenError), arquivo.Recusa(), CaminhoCfg()};
    if (!arquivo.Existe())
        return r;
    QByteArray bytes;
    if (const QString f = arquivo.Le(bytes); !f.isEmpty()) {
        r.erro = {qint16(QFileDevice::ReadError), f, CaminhoCfg()};
        return r;
    }
    // An 8-bit file; the mark an editor may have put before the first key is skipped, and kept by a rewrite.
    const QByteArrayView texto(bytes);
    r.marca = LinhasDeTexto::Inicio(texto) > 0;
    for (qsizetype i = LinhasDeTexto::Inicio(texto); i < texto.size();) {
        // Nothing of a pair is lost to a file whose CR LF ends were converted again: no empty line between them.
        const LinhasDeTexto::Linha l = LinhasDeTexto::Em(texto, i, true);
        r.linhas << QString::fromLatin1(l.Texto(texto));
        r.fins << QString::fromLatin1(l.Fim(texto));
        i = l.proxima;
    }
    return r;
}

const QStringList& Chaves()
{
    static const QStringList chaves = [] {
        QStringList c;
        for (const TS_Cfg::Configuracao& k : TS_Cfg::Catalogo())
            c << QString::fromLatin1(k.chave);
        for (const char* k : ChavesCAD)
            c << QString::fromLatin1(k);
        for (const char* k : ChavesRecentes)
            c << QString::fromLatin1(k);
        return c;
    }();
    return chaves;
}

namespace {

// What the file's lines tell of its text: a line that is no UTF-8 makes it 8-bit; a character beyond ASCII in UTF-8, or
// the UTF-8 mark at its start, makes it UTF-8; with neither, its text is unknown.
enum class Texto { Incerto, Utf8, OitoBits };

// A line as its readers take it: UTF-8 when it is UTF-8, else 8-bit text. A line whose bytes are UTF-8 up to a
// character its end cuts is `cortada`, the text what comes before that character, unless the file is 8-bit: there it
// is 8-bit text whose last letter is accented ("/obras/Paran\xE1").
struct Lida {
    QString texto;
    bool cortada = false;
    bool incerta = false; // cut, in a file whose other lines do not tell its text
    bool oitoBits = false; // no UTF-8
    // The text quoted and used as a path: a character the end cuts is U+FFFD, so that it never names another file.
    QString Caminho() const { return cortada ? texto + QChar(QChar::ReplacementCharacter) : texto; }
};

Lida lida(const QString& linha, Texto arquivo = Texto::Incerto)
{
    if (std::all_of(linha.cbegin(), linha.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return {linha};
    const QByteArray bytes = linha.toLatin1();
    // A mark at the start of the line is a character of it, not one to skip.
    QStringDecoder inteira(
        QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    const QString texto = inteira(bytes);
    if (!inteira.hasError())
        return {texto};
    // A decoder that waits for the rest of a character finds no fault in a line its end cuts inside one.
    QStringDecoder aEspera(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString antes = aEspera(bytes);
    if (aEspera.hasError())
        return {QString::fromLatin1(bytes), false, false, true};
    if (arquivo == Texto::OitoBits)
        return {QString::fromLatin1(bytes)};
    return {antes, true, arquivo == Texto::Incerto};
}

Texto textoDoArquivo(const QStringList& linhas, bool marca)
{
    Texto t = marca ? Texto::Utf8 : Texto::Incerto;
    for (const QString& linha : linhas) {
        const Lida l = lida(linha);
        if (l.oitoBits)
            return Texto::OitoBits;
        if (std::any_of(l.texto.cbegin(), l.texto.cend(), [](QChar c) { return c.unicode() >= 0x80; }))
            t = Texto::Utf8;
    }
    return t;
}

// Why a line its end cuts inside a character is not read, in the notice's words; where the file does not tell its
// text, with the 8-bit letters the line may end in instead.
QString cortado(const QString& linha, const Lida& l)
{
    const QString c = QStringLiteral("um caractere cortado no fim");
    if (!l.incerta)
        return c;
    return c
        + QStringLiteral(" ou, se o arquivo for de 8 bits, [ %1 ] no fim (nenhuma outra linha do arquivo diz qual)")
              .arg(Trecho(linha.sliced(l.texto.toUtf8().size())));
}

// A line that breaks the rule of stored texts, a line break among them, read as the text it stands for: a path's
// letters outside ASCII are UTF-8 bytes, not control characters.
bool temControle(const QString& linha)
{
    return TextoGuardado::ComControle(lida(linha).Caminho());
}

bool branco(char32_t c)
{
    return c == u' ' || c == u'\t';
}

// A character that shows as nothing: a blank, another space, a control or format character, one that text is to
// ignore (a filler, a joiner, a variation selector), the Braille blank.
bool naoSeVe(char32_t c)
{
    if (c < 0x80)
        return c <= u' ' || c == 0x7F;
    return PeloCodigo(c) || QChar::isSpace(c) || c == 0x2800;
}

// The text without the characters of the criterion.
template <typename Criterio> QString sem(const QString& texto, Criterio fora)
{
    QString r;
    qsizetype inicio = 0; // of the run of characters kept
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const bool par = texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate();
        if (fora(par ? QChar::surrogateToUcs4(texto[i], texto[i + 1]) : char32_t(texto[i].unicode()))) {
            r += QStringView(texto).sliced(inicio, i - inicio);
            inicio = i + 1 + par;
        }
        i += par;
    }
    if (inicio == 0)
        return texto;
    return r += QStringView(texto).sliced(inicio);
}

struct Chave {
    QString nome; // the key the line is or stands for; empty for none
    bool limpa; // the line is that key with blanks around it
    bool so; // what shows of the line is that key alone, in any letter case: no value is a key
};

// The key a line is, with blanks around it, or stands for: what shows of the line holds that key, in any letter
// case, and no other. A character the line's end cuts is no letter of it: the line stands for the key before it.
Chave chaveDaLinha(const Lida& l)
{
    // The keys by their small letters, and one search for them all: a file may hold many lines of no key.
    static const QHash<QString, QString> chaves = [] {
        QHash<QString, QString> c;
        for (const QString& chave : Chaves())
            c.insert(chave.toLower(), chave);
        return c;
    }();
    static const QRegularExpression busca = [] {
        QStringList alternativas;
        for (const QString& chave : Chaves())
            alternativas << QRegularExpression::escape(chave);
        return QRegularExpression(alternativas.join(u'|'), QRegularExpression::CaseInsensitiveOption);
    }();
    const QString semBrancos = SemBrancos(l.texto);
    if (!l.cortada && Chaves().contains(semBrancos))
        return {semBrancos, true, true};
    const QString visivel = sem(l.texto, naoSeVe);
    QString nome;
    for (auto achadas = busca.globalMatch(visivel); achadas.hasNext();) {
        const QString chave = chaves.value(achadas.next().captured().toLower());
        if (!nome.isEmpty() && nome != chave)
            return {QString(), false, false};
        nome = chave;
    }
    return {nome, false, !nome.isEmpty() && visivel.compare(nome, Qt::CaseInsensitive) == 0};
}

// A key and its value as the file has them: the key's line, and the value's after it unless that line is a key, in
// any letter case.
struct Par {
    QString chave;
    qsizetype linha;
    qsizetype valor; // -1 for none
    bool limpa;
    bool emVigor = false; // the copy read and written
};
struct Analise {
    QList<Lida> lidas; // the lines as read, in the file's text
    QList<Par> pares;
    QList<qsizetype> avulsas; // the lines neither a key's nor a value's
};

Analise analisa(const LinhasCfg& l)
{
    Analise a;
    const Texto texto = textoDoArquivo(l.linhas, l.marca);
    QList<Chave> chaves;
    for (const QString& linha : l.linhas) {
        a.lidas << lida(linha, texto);
        chaves << chaveDaLinha(a.lidas.last());
    }
    // Of a key's copies, the one in force is the first with a value after it, else the first: a key's line with none
    // (the next line a key, or none) holds no value to hide another copy's.
    QHash<QString, qsizetype> emVigor; // by key, its copy's place among the pairs
    for (qsizetype i = 0; i < chaves.size();) {
        const Chave& c = chaves[i];
        if (c.nome.isEmpty()) {
            a.avulsas << i++;
            continue;
        }
        const bool comValor = i + 1 < chaves.size() && !chaves[i + 1].so;
        const auto copia = emVigor.constFind(c.nome);
        if (copia == emVigor.constEnd() || (comValor && a.pares[*copia].valor < 0))
            emVigor.insert(c.nome, a.pares.size());
        a.pares.append({c.nome, i, comValor ? i + 1 : -1, c.limpa});
        i += comValor ? 2 : 1;
    }
    for (const qsizetype k : std::as_const(emVigor))
        a.pares[k].emVigor = true;
    return a;
}

// The characters of a line that show as nothing, blanks and control characters apart, by their codes.
QString invisiveis(const QString& lida)
{
    QStringList codigos;
    for (const char32_t c : lida.toUcs4())
        if (naoSeVe(c) && !branco(c) && QChar::category(c) != QChar::Other_Control && !codigos.contains(Codigo(c)))
            codigos << Codigo(c);
    return codigos.join(QStringLiteral(", "));
}

const QString NaoSeVeem = QStringLiteral("caracteres que não se veem (");

// What is wrong with a line, in the notice's words: a control character, the characters that show as nothing, a
// character its end cuts, and for the key it stands for, the key written otherwise.
QString achados(const QString& linha, const Lida& l, const QString& chave)
{
    QStringList a;
    if (TextoGuardado::ComControle(l.texto))
        a << QStringLiteral("um caractere de controle");
    if (const QString codigos = invisiveis(l.texto); !codigos.isEmpty())
        a << NaoSeVeem + codigos + u')';
    if (l.cortada)
        a << cortado(linha, l);
    auto invisivel = [](char32_t c) { return naoSeVe(c) && !branco(c); };
    if (!chave.isEmpty() && SemBrancos(sem(l.texto, invisivel)) != chave)
        a << QStringLiteral("a chave escrita de outro modo");
    return a.join(QStringLiteral(" e "));
}

const QString Inicio = QStringLiteral("No arquivo de configuração, ");

QString naLinha(qsizetype i)
{
    return Inicio + QStringLiteral("linha %1: ").arg(i + 1);
}

QString citado(const QString& texto, bool caminho)
{
    return QStringLiteral("[ ") + (caminho ? TrechoDoCaminho(texto) : Trecho(texto)) + QStringLiteral(" ]");
}

QString noLugarDaChave(const QStringList& linhas, const Analise& a, const Par& p)
{
    return citado(a.lidas[p.linha].Caminho(), false) + QStringLiteral(" no lugar da chave, com ")
        + achados(linhas[p.linha], a.lidas[p.linha], p.chave);
}

// A value that names a file, quoted with the file's name whole.
bool deCaminho(const QString& chave)
{
    return chave == u"PathCAD"
        || std::find(std::begin(ChavesRecentes), std::end(ChavesRecentes), chave) != std::end(ChavesRecentes);
}

bool deCAD(const QString& chave)
{
    return std::find(std::begin(ChavesCAD), std::end(ChavesCAD), chave) != std::end(ChavesCAD);
}

// What the CAD platform is left without when its key has no value.
QString semValor(const QString& chave)
{
    return chave == u"NameCAD" ? QStringLiteral("nome")
        : chave == u"PathCAD"  ? QStringLiteral("caminho")
                               : QStringLiteral("número");
}

} // namespace

QString SemBrancos(const QString& texto)
{
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && branco(texto[inicio].unicode()))
        ++inicio;
    while (fim > inicio && branco(texto[fim - 1].unicode()))
        --fim;
    return texto.sliced(inicio, fim - inicio);
}

namespace {

QMap<QString, ValorCfg> valoresDe(const LinhasCfg& l, const Analise& a, const QStringList& chaves)
{
    QMap<QString, ValorCfg> valores;
    for (const Par& p : a.pares) {
        if (!p.emVigor || !chaves.contains(p.chave))
            continue;
        ValorCfg v {QString(), QString(), QString(), p.limpa ? QString() : noLugarDaChave(l.linhas, a, p), p.linha + 1,
            p.valor + 1};
        if (p.valor >= 0) {
            const Lida& lido = a.lidas[p.valor];
            v.texto = l.linhas[p.valor];
            v.lido = lido.Caminho();
            if (lido.cortada)
                v.cortado = cortado(v.texto, lido);
        }
        valores.insert(p.chave, v);
    }
    return valores;
}

} // namespace

ValoresCfg LeCfgs(const QStringList& chaves)
{
    const LinhasCfg l = LeLinhasCfg();
    return {valoresDe(l, analisa(l), chaves), l.erro};
}

QString NaoLido(const ResultadoArquivo& erro)
{
    return QStringLiteral("Não foi possível ler o arquivo de configuração ") + TrechoDoCaminho(erro.Arquivo)
        + QStringLiteral(".") + QChar(13) + erro.Descricao;
}

QString Recusa(const ValorCfg& valor, const QString& texto, bool caminho)
{
    if (!valor.chaveRecusada.isEmpty())
        return QStringLiteral("tem ") + valor.chaveRecusada;
    if (TextoGuardado::ComControle(texto))
        return ValorRecusado(texto, QStringLiteral("contém um caractere de controle"), caminho);
    if (!valor.cortado.isEmpty())
        return ValorRecusado(texto, QStringLiteral("tem ") + valor.cortado, caminho);
    return {};
}

QString ValorRecusado(const QString& texto, const QString& motivo, bool caminho)
{
    const QString codigos = invisiveis(texto);
    return citado(texto, caminho) + u' ' + motivo
        + (codigos.isEmpty() ? QString() : QStringLiteral(", com ") + NaoSeVeem + codigos + u')');
}

QString NaLinha(const ValorCfg& valor)
{
    const bool daChave = !valor.chaveRecusada.isEmpty() || valor.linhaDoValor == 0;
    return naLinha((daChave ? valor.linhaDaChave : valor.linhaDoValor) - 1);
}

QStringList OutrasLinhas()
{
    const LinhasCfg l = LeLinhasCfg();
    if (l.erro.Numero != 0)
        return {NaoLido(l.erro)};
    const Analise a = analisa(l);
    // The lines to name, in their order, each with the pair it belongs to (none for a line of no key).
    std::vector<std::pair<qsizetype, const Par*>> nomeadas;
    // An empty line, or one of blanks, holds nothing to lose.
    for (const qsizetype i : a.avulsas)
        if (!SemBrancos(l.linhas[i]).isEmpty())
            nomeadas.emplace_back(i, nullptr);
    QHash<QString, qsizetype> emVigor; // each key's line that is read
    for (const Par& p : a.pares) {
        if (p.emVigor)
            emVigor.insert(p.chave, p.linha);
        // The CAD platform's keys are read only when a command is sent: their lines are named here, and so is such a
        // key with no value.
        if (!p.emVigor || (deCAD(p.chave) && (!p.limpa || p.valor < 0)))
            nomeadas.emplace_back(p.linha, &p);
        else if (deCAD(p.chave) && a.lidas[p.valor].cortada)
            nomeadas.emplace_back(p.valor, &p);
    }
    // A file of many such lines is not quoted whole.
    constexpr qsizetype citadas = 10;
    const auto ate = nomeadas.begin() + std::min<qsizetype>(citadas, nomeadas.size());
    std::partial_sort(nomeadas.begin(), ate, nomeadas.end());
    const QString naoLe = QStringLiteral("; o programa não a lê: corrija-a ou apague-a.");
    const QString escolha
        = QStringLiteral("; escolha a plataforma CAD de novo em \"Configurações\", \"Localizar Plataforma CAD\".");
    QStringList r;
    for (auto n = nomeadas.begin(); n != ate; ++n) {
        const auto [i, p] = *n;
        const Lida& lida = a.lidas[i];
        const QString com = achados(l.linhas[i], lida, p ? p->chave : QString());
        const QString comAchados = com.isEmpty() ? QString() : QStringLiteral(", com ") + com;
        const QString citada = citado(lida.Caminho(), false);
        if (!p)
            r << naLinha(i) + citada + QStringLiteral(" não é uma chave nem o valor de uma chave") + comAchados + naoLe;
        else if (i == p->valor)
            r << naLinha(i) + QStringLiteral("o valor de ") + p->chave + u' '
                    + ValorRecusado(
                        lida.Caminho(), QStringLiteral("tem ") + cortado(l.linhas[i], lida), deCaminho(p->chave))
                    + escolha;
        else if (!p->emVigor)
            r << naLinha(i) + citada + QStringLiteral(" repete a chave ") + p->chave + comAchados
                    + QStringLiteral("; o programa lê a da linha %1, e esta cópia sai do arquivo")
                          .arg(emVigor.value(p->chave) + 1)
                    + (p->valor < 0 ? QString()
                                    : QStringLiteral(" com o seu valor, ")
                                + citado(a.lidas[p->valor].Caminho(), deCaminho(p->chave)) + u',')
                    + QStringLiteral(" quando a chave for gravada de novo.");
        else if (!p->limpa)
            r << naLinha(i) + p->chave + QStringLiteral(" tem ") + noLugarDaChave(l.linhas, a, *p) + escolha;
        else
            r << naLinha(i) + p->chave + QStringLiteral(" está sem valor, e a plataforma CAD fica sem ")
                    + semValor(p->chave) + escolha;
    }
    if (qsizetype(nomeadas.size()) > citadas)
        r << Inicio + QStringLiteral("outras %1 linhas também não são lidas.").arg(nomeadas.size() - citadas);
    return r;
}

QString Aceito(const QMap<QString, ValorCfg>& valores, const QString& chave, bool caminho)
{
    const ValorCfg v = valores.value(chave);
    if (!v.chaveRecusada.isEmpty() || !v.cortado.isEmpty())
        return {};
    return caminho ? v.lido : v.texto;
}

namespace {

// A key or value that breaks the rule of stored texts, said; none, else.
ResultadoArquivo recusado(const Pares& pares)
{
    for (const auto& [chave, valor] : pares)
        if (temControle(chave) || temControle(valor))
            return {qint16(QFileDevice::WriteError),
                QStringLiteral("O valor de ") + Trecho(chave)
                    + QStringLiteral(" contém um caractere de controle (como uma quebra de linha), que o arquivo "
                                     "não aceita."),
                CaminhoCfg()};
    return {};
}

// The file's bytes with the pairs made from its values written over its lines, read through the look that rewrites it,
// so that the lines kept are those of the file replaced: why not.
ResultadoArquivo regravado(
    const ArquivoDestino::Destino& destino, const QStringList& chaves, const FazPares& faz, QByteArray& conteudo)
{
    const LinhasCfg l = LeLinhasCfg(destino);
    // Its lines unknown, the file would be replaced by these pairs alone.
    if (l.erro.Numero != 0)
        return l.erro;
    const Analise a = analisa(l);
    const Pares pares = faz(valoresDe(l, a, chaves));
    if (const ResultadoArquivo r = recusado(pares); r.Numero != 0)
        return r;
    QHash<QString, QString> valores;
    for (const auto& [chave, valor] : pares)
        valores.insert(chave, valor);
    const QString crlf = QStringLiteral("\r\n");
    QHash<qsizetype, const Par*> porLinha; // by its key line
    for (const Par& p : a.pares)
        porLinha.insert(p.linha, &p);
    QSet<QString> gravadas;
    QStringList novas;
    QStringList fins; // empty only for a last line that had no end
    for (qsizetype i = 0; i < l.linhas.size(); ++i) {
        const Par* p = porLinha.value(i);
        const auto v = p ? valores.constFind(p->chave) : valores.constEnd();
        if (v == valores.constEnd()) {
            novas << l.linhas[i];
            fins << l.fins[i];
            continue;
        }
        // The copy in force takes the value in place of its value line, its key line written as the key alone;
        // another copy goes with its value.
        if (p->emVigor) {
            const QString fimDoValor = l.fins[p->valor < 0 ? i : p->valor];
            novas << p->chave << *v;
            fins << l.fins[i] << (fimDoValor.isEmpty() ? crlf : fimDoValor);
        }
        gravadas.insert(p->chave);
        i = std::max(i, p->valor);
    }
    for (const auto& [chave, valor] : pares)
        if (!gravadas.contains(chave)) {
            novas << chave << valor;
            fins << crlf << crlf;
            gravadas.insert(chave);
        }
    conteudo = l.marca ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (qsizetype i = 0; i < novas.size(); ++i)
        conteudo += (novas[i] + (fins[i].isEmpty() && i + 1 < novas.size() ? crlf : fins[i])).toLatin1();
    return {};
}

} // namespace

QString LeCfg(const QString& chave)
{
    return Aceito(LeCfgs({chave}).valores, chave);
}

ResultadoArquivo GravaCfg(const QString& chave, const QString& valor)
{
    return GravaCfgs({{chave, valor}});
}

ResultadoArquivo GravaCfgs(const Pares& pares)
{
    if (const ResultadoArquivo r = recusado(pares); r.Numero != 0)
        return r;
    return GravaCfgs({}, [&](const QMap<QString, ValorCfg>&) { return pares; });
}

ResultadoArquivo GravaCfgs(const QStringList& chaves, const FazPares& faz)
{
    // Where the file cannot go, its lines are not read either: a pipe would hang the reading. Another copy of the
    // program that rewrote the file between this one's reading and its rewrite: read again, and the pairs made again,
    // so that what it wrote stays.
    return Gravacao::Regrava(CaminhoCfg(), [&](const ArquivoDestino::Destino& destino, QByteArray& conteudo) {
        return regravado(destino, chaves, faz, conteudo);
    });
}

QString ValorDoCaminho(const QString& caminho)
{
    return QString::fromLatin1(caminho.toUtf8());
}

QString LeCfgCaminho(const QString& chave)
{
    return Aceito(LeCfgs({chave}).valores, chave, true);
}

ResultadoArquivo GravaCfgCaminho(const QString& chave, const QString& caminho)
{
    return GravaCfg(chave, ValorDoCaminho(caminho));
}

} // namespace ModuleCFGFile
