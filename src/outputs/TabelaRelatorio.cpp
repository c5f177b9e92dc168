#include "outputs/TabelaRelatorio.h"

#include "analysis/core/FolhaResultados.h"
#include "arquivos/Descritor.h"
#include "arquivos/Gravacao.h"
#include "arquivos/Trecho.h"
#include "controls/NumberBox.h"
#include "model/CamposLegenda.h"
#include "model/PaginaCodigo.h"
#include "model/TS_OBJ.h"
#include "outputs/Consumo.h"
#include "outputs/TabelasAbertas.h"

#include <QDate>

#include <shapefil.h>

namespace TabelaRelatorio {

namespace {
// The texts are Windows-1252; the header names it with its own language driver (87, "current ANSI code
// page", is read elsewhere as Latin-1 and loses the quotes, dashes and euro sign).
constexpr const char* CodigoPagina = "LDID/3";

ResultadoArquivo falha(qint16 numero, const QString& texto)
{
    return {numero, texto, QString()};
}

ResultadoArquivo naoAberta(const QString& caminho)
{
    return falha(3051, QStringLiteral("Não foi possível abrir o arquivo '%1'.").arg(TrechoDoCaminho(caminho)));
}

// The table the look found, opened for shapelib; none, and why not in the result, when it could not be.
Descritor abre(const ArquivoDestino::Destino& destino, ResultadoArquivo& r)
{
    const QString caminho = destino.Caminho();
    if (destino.Ausente()) {
        r = falha(3024, QStringLiteral("Não foi possível encontrar o arquivo '%1'.").arg(TrechoDoCaminho(caminho)));
        return {};
    }
    QString motivo;
    Descritor arquivo(destino.AbreParaLer(motivo));
    if (!arquivo.Aberto())
        r = falha(3051, naoAberta(caminho).Descricao + u' ' + motivo);
    return arquivo;
}

QString nome(const char* prefixo, int a, int b)
{
    return QString::fromLatin1(prefixo) + QString::number(a) + QString::number(b);
}

// A text as shapelib reads it back: without leading and trailing blanks.
QByteArray semBrancos(QByteArray bytes)
{
    while (bytes.startsWith(' '))
        bytes.remove(0, 1);
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return bytes;
}

// The first row of the table, by field name.
QMap<QString, QString> primeiraLinha(DBFHandle h)
{
    QMap<QString, QString> valores;
    for (int i = 0; DBFGetRecordCount(h) > 0 && i < DBFGetFieldCount(h); ++i) {
        char campo[XBASE_FLDNAME_LEN_READ + 1] = {};
        DBFGetFieldInfo(h, i, campo, nullptr, nullptr);
        valores.insert(QString::fromLatin1(campo), PaginaCodigo::Decodifica(DBFReadStringAttribute(h, 0, i)));
    }
    return valores;
}

// Whether the table written holds exactly the row; what it holds, read back.
bool confere(TabelasAbertas& tabelas, const QByteArray& nome, const Linha& linha, QMap<QString, QString>& lida)
{
    DBFHandle h = DBFOpenLL(nome.constData(), "rb", tabelas.Ganchos());
    if (!h)
        return false;
    bool igual = DBFGetRecordCount(h) == 1;
    for (const auto& [campo, texto] : linha) {
        if (!igual)
            break;
        const int i = DBFGetFieldIndex(h, campo.toLatin1().constData());
        igual
            = i >= 0 && QByteArray(DBFReadStringAttribute(h, 0, i)) == semBrancos(PaginaCodigo::Codifica(texto).bytes);
    }
    lida = primeiraLinha(h);
    DBFClose(h);
    return igual;
}

// An empty table of the old one's fields, opened for writing; none when it cannot be written. Built
// field by field: shapelib's own clone reopens its file unchecked and fails on a full disk. The code page
// is always ours, whatever an older table declared.
DBFHandle clonaVazia(DBFHandle antiga, TabelasAbertas& tabelas, const QByteArray& nova)
{
    DBFHandle h = DBFCreateLL(nova.constData(), CodigoPagina, tabelas.Ganchos());
    if (!h)
        return nullptr;
    bool ok = true;
    for (int i = 0; ok && i < DBFGetFieldCount(antiga); ++i) {
        char campo[XBASE_FLDNAME_LEN_READ + 1] = {};
        int largura = 0, decimais = 0;
        DBFGetFieldInfo(antiga, i, campo, &largura, &decimais);
        ok = DBFAddNativeFieldType(h, campo, DBFGetNativeFieldType(antiga, i), largura, decimais) >= 0;
    }
    DBFClose(h);
    return ok ? DBFOpenLL(nova.constData(), "rb+", tabelas.Ganchos()) : nullptr;
}

// The header's date of last update: the day of the fill.
void marcaHoje(DBFHandle h)
{
    const QDate hoje = QDate::currentDate();
    DBFSetLastModifiedDate(h, hoje.year() - 1900, hoje.month(), hoje.day());
}

// A field as the engineer knows it: a title block text by its box's caption, any other by its name.
QString legenda(const QString& campo)
{
    for (const CampoLegenda& c : CamposLegenda)
        if (campo == QLatin1String(c.relatorio))
            return QString::fromUtf8(c.texto.legenda);
    return campo;
}

// Writes every field into the empty clone; the first failure stops it.
ResultadoArquivo escreve(DBFHandle h, const Linha& linha)
{
    for (const auto& [campo, texto] : linha) {
        const int i = DBFGetFieldIndex(h, campo.toLatin1().constData());
        if (i < 0)
            return falha(
                3265, QStringLiteral("Item não encontrado nesta coleção: o campo %1 não existe na tabela.").arg(campo));
        // A text written into a field of another type would be read by shapelib as a number.
        if (DBFGetNativeFieldType(h, i) != 'C')
            return falha(3421, QStringLiteral("Erro de conversão de tipo de dados no campo %1.").arg(campo));
        int largura = 0;
        DBFGetFieldInfo(h, i, nullptr, &largura, nullptr);
        const PaginaCodigo::Codificado c = PaginaCodigo::Codifica(texto);
        if (!c.fora.isEmpty())
            return falha(PaginaCodigo::ErroCaractere, PaginaCodigo::Recusa(legenda(campo), texto, c.fora));
        const QByteArray& bytes = c.bytes;
        if (bytes.size() > largura || !DBFWriteStringAttribute(h, 0, i, bytes.constData()))
            return falha(3163,
                QStringLiteral("O campo %1 é pequeno demais para aceitar o texto \"%2\".").arg(campo, Trecho(texto)));
    }
    return {};
}
} // namespace

bool LancesAdjacentes(const QString& codigo)
{
    const int esquema = codigo.right(2).toInt();
    return esquema >= 50 && esquema <= 52;
}

QString CampoNumerico(const QString& texto, const QString& formato)
{
    return NumberBox::TextoDoNumero(NumberBox::ValorNumerico(texto, formato));
}

QString ResumoPosicao(const FolhaResultados& folha, int k, int p)
{
    return QStringLiteral("N ") + folha.Texto(nome("tsRESARMN", k, p)) + QStringLiteral(" = ")
        + CampoNumerico(folha.Texto(nome("tsRESARMNB", k, p)), QStringLiteral("0")) + QStringLiteral(" ") + QChar(0xF8)
        + QStringLiteral(" ") + folha.Texto(nome("tsRESARMFI", k, p)) + QStringLiteral(" c ")
        + CampoNumerico(folha.Texto(nome("tsRESARMESP", k, p)), QStringLiteral("0.0")) + QStringLiteral(" - ")
        + CampoNumerico(folha.Texto(nome("tsRESARMCOMP", k, p)), QStringLiteral("0.00"));
}

Linha MontaLinha(const QString& codigo, const Dados& d, const FolhaResultados& folha)
{
    Linha l;
    auto texto = [&l](const QString& campo, const QString& valor) { l.append({campo, valor}); };
    auto numero = [&l](const QString& campo, const QString& valor, const char* formato) {
        l.append({campo, CampoNumerico(valor, QString::fromLatin1(formato))});
    };
    auto n = [](const char* prefixo, int i) { return QString::fromLatin1(prefixo) + QString::number(i); };

    const bool adjacentes = LancesAdjacentes(codigo);
    const bool escada = codigo.left(1) != QLatin1String("1");
    const int lances = TS_OBJ::NumeroLances(codigo);
    const int colunas = adjacentes ? 2 : lances;

    texto(QStringLiteral("TIPO"), d.TIPO);
    texto(QStringLiteral("PROJ"), d.PROJ);
    texto(QStringLiteral("CLI"), d.CLI);
    texto(QStringLiteral("END"), d.END);
    texto(QStringLiteral("RESP"), d.RESP);
    texto(QStringLiteral("OBS"), d.OBS);
    numero(QStringLiteral("LVT"), d.LVT, "0.00");
    numero(QStringLiteral("LX"), d.LX, "0.00");
    numero(QStringLiteral("H"), d.H, "0");
    for (int i = 1; i <= colunas; ++i)
        numero(n("LY", i), d.colunas[i].LY, "0.00");
    if (adjacentes)
        numero(QStringLiteral("SL"), d.SL, "0.00");
    else if (escada)
        texto(QStringLiteral("NDP"), QString::number(qBound(0, d.NDP, 2)));
    for (int i = 1; i <= colunas; ++i) {
        const Coluna& c = d.colunas[i];
        if (escada) {
            numero(n("E", i), c.E, "0.00");
            numero(n("S", i), c.S, "0.00");
            numero(n("N", i), c.N, "0");
        }
        numero(n("LV", i), c.LV, "0.00");
        numero(n("LH", i), c.LH, "0.00");
        numero(n("LP", i), c.LP, "0.00");
        numero(n("HM", i), c.HM, "0.00");
        numero(n("ALFA", i), c.ALFA, "0.00");
    }
    for (const auto& [campo, valor] : {std::pair {"I", &d.I}, {"J", &d.J}, {"K", &d.K}, {"L", &d.L}})
        numero(QString::fromLatin1(campo), *valor, "0.00");
    texto(QStringLiteral("JDESC"), d.JDESC);
    texto(QStringLiteral("KDESC"), d.KDESC);
    texto(QStringLiteral("LDESC"), d.LDESC);
    for (const auto& [campo, valor] :
        {std::pair {"IC", &d.IC}, {"JC", &d.JC}, {"KC", &d.KC}, {"LC", &d.LC}, {"CT", &d.CT}})
        numero(QString::fromLatin1(campo), *valor, "0.00");

    // Values, identifiers and positions are numbered on over the rows.
    int j = 1;
    for (int k = 1; k <= lances; ++k) {
        const int ids = TS_OBJ::NumeroIdsReaMom(codigo, qint16(k));
        for (int v = 1; v <= TS_OBJ::NumeroValoresReaMom(codigo, qint16(k)); ++v, ++j) {
            numero(n("VAL", j), folha.Texto(nome("tsRESREAMOMVAL", k, v)), "0.00");
            if (v <= ids)
                texto(n("ID", j), folha.Texto(nome("tsRESREAMOMID", k, v)));
        }
    }
    int p = 1;
    for (int k = 1; k <= lances; ++k)
        for (int q = 1; q <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++q, ++p) {
            numero(n("AS", p), folha.Texto(nome("tsRESARMAS", k, q)), "0.00");
            texto(n("ASID", p), ResumoPosicao(folha, k, q));
        }

    const bool consumo = Consumo::TemConsumo(codigo);
    auto quantidades = [&](const QString& sufixo, int linha) {
        for (const char* tipo : {"FE", "CON", "FOR"}) {
            const QString legenda = QStringLiteral("tsLANCON") + QString::fromLatin1(tipo) + QString::number(linha);
            numero(QString::fromLatin1(tipo) + sufixo, consumo ? folha.Texto(legenda) : QStringLiteral("0"), "0.00");
        }
    };
    if (adjacentes) {
        quantidades(QStringLiteral("1"), 1);
        quantidades(QStringLiteral("2"), 3);
        quantidades(QStringLiteral("Pat"), 2);
    } else {
        for (int f = 1; f <= lances; ++f)
            quantidades(QString::number(f), f);
    }
    return l;
}

ResultadoArquivo Grava(const QString& tabela, const Linha& linha)
{
    QMap<QString, QString> gravada;
    return Grava(tabela, linha, gravada);
}

namespace {

// Grava, at the table the look found.
ResultadoArquivo gravaEm(
    ArquivoDestino::Destino& destino, const QString& tabela, const Linha& linha, QMap<QString, QString>& gravada)
{
    gravada.clear();
    if (!destino.Recusa().isEmpty())
        return falha(3051, destino.Recusa());
    // The report's error box says nothing else of the file: the sentence names it.
    if (const QString f = destino.SemGravacao(); !f.isEmpty())
        return falha(3051, QStringLiteral("Não foi possível gravar o arquivo '%1'. ").arg(TrechoDoCaminho(tabela)) + f);
    ResultadoArquivo r;
    Descritor arquivo = abre(destino, r);
    if (!arquivo.Aberto())
        return r;
    // The old table is read, and the new one filled, where the look found them, as every file the program rewrites
    // is: the new one is made beside the old one under a name no other program gives, and takes its place whole.
    TabelasAbertas tabelas;
    DBFHandle antiga = DBFOpenLL(tabelas.Nome(arquivo, false).constData(), "rb", tabelas.Ganchos());
    if (!antiga)
        return naoAberta(destino.Caminho());
    const ResultadoArquivo naoGravada = falha(
        3051, QStringLiteral("Não foi possível gravar o arquivo '%1'.").arg(TrechoDoCaminho(destino.Caminho())));
    Gravacao::Pendente g(destino, [&](int novo) {
        const Descritor nova = Descritor::Duplica(novo);
        const QByteArray nome = tabelas.Nome(nova, true);
        DBFHandle h = clonaVazia(antiga, tabelas, nome);
        if (!h) {
            r = naoGravada;
            return r.Descricao;
        }
        r = escreve(h, linha);
        marcaHoje(h);
        DBFClose(h);
        // shapelib does not say when a write fails: the table is read back.
        if (r.Numero == 0 && !confere(tabelas, nome, linha, gravada))
            r = naoGravada;
        return r.Descricao;
    });
    DBFClose(antiga);
    arquivo.Fecha();
    if (r.Numero == 0)
        if (const QString f = g.Conclui(); !f.isEmpty())
            r = falha(3051, f);
    if (r.Numero != 0)
        gravada.clear();
    return r;
}

// Cria, at the name the look found.
ResultadoArquivo criaEm(ArquivoDestino::Destino& destino, const QString& caminho, const Estrutura& campos)
{
    const ResultadoArquivo naoCriada
        = falha(3051, QStringLiteral("Não foi possível criar o arquivo '%1'.").arg(TrechoDoCaminho(caminho)));
    // Made where the look found the name, as the program makes every file of its own; a refused field still leaves
    // the table with the fields before it.
    TabelasAbertas tabelas;
    ResultadoArquivo r;
    Gravacao::Pendente g(destino, [&](int novo) {
        const Descritor nova = Descritor::Duplica(novo);
        DBFHandle h = DBFCreateLL(tabelas.Nome(nova, true).constData(), CodigoPagina, tabelas.Ganchos());
        if (!h) {
            r = naoCriada;
            return r.Descricao;
        }
        for (const auto& [campo, largura] : campos)
            if (r.Numero == 0 && DBFAddField(h, campo.toLatin1().constData(), FTString, largura, 0) < 0)
                r = falha(3191, QStringLiteral("Não foi possível definir o campo %1.").arg(campo));
        DBFClose(h);
        return QString();
    });
    if (const QString f = g.Conclui(); !f.isEmpty() && r.Numero == 0)
        return naoCriada;
    return r;
}

} // namespace

// Each in this copy's turn on the table: copies of the program writing it at once each write it whole, in turn.
ResultadoArquivo Grava(const QString& tabela, const Linha& linha, QMap<QString, QString>& gravada)
{
    return Gravacao::EmTurno(
        tabela, [&](ArquivoDestino::Destino& destino) { return gravaEm(destino, tabela, linha, gravada); });
}

ResultadoArquivo Cria(const QString& caminho, const Estrutura& campos)
{
    return Gravacao::EmTurno(
        caminho, [&](ArquivoDestino::Destino& destino) { return criaEm(destino, caminho, campos); });
}

} // namespace TabelaRelatorio
