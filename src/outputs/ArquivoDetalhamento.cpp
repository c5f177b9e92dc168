#include "outputs/ArquivoDetalhamento.h"

#include "controls/NumberBox.h"
#include "controls/Util.h"
#include "model/TS_OBJ.h"

namespace ArquivoDetalhamento {
namespace {

const QString Zero = QStringLiteral("0");

// The number of the text at the format's decimals, in its shortest form with ".".
QString numero(const QString& texto, const char* formato)
{
    return QString::number(NumberBox::ValorNumerico(texto, QString::fromLatin1(formato)), 'g', 15);
}

struct Montagem {
    Montagem(const QString& codigo, const LeitorCampo& campo)
        : codigo(codigo)
        , campo(campo)
        , lances(TS_OBJ::NumeroLances(codigo))
        , adjacentes(codigo.right(2).toInt() >= 50)
    {
    }

    Linhas r;

    void poe(const QString& linha, const QString& nome = QString())
    {
        r.linhas << linha;
        r.campos << nome;
    }

    QString le(const QString& nome)
    {
        if (!r.campoAusente.isEmpty())
            return QString();
        const std::optional<QString> texto = campo(nome);
        if (!texto)
            r.campoAusente = nome;
        return texto.value_or(QString());
    }

    // The flight column that fills slot i of a geometry block; 0 for none. The landing of adjacent
    // flights has no column.
    int coluna(int i) const
    {
        if (i > lances || (adjacentes && i == 2))
            return 0;
        return adjacentes && i == 3 ? 2 : i;
    }

    // The results position that fills grid position j of slot i; 0 for five "0" lines.
    int posicao(int i, int j) const
    {
        if (i > lances)
            return 0;
        // The landing of adjacent flights: its two positions at the ends, the middle empty.
        if (adjacentes && i == 2)
            return j == 1 ? 1 : j == 3 ? 2 : 0;
        return j <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(i)) ? j : 0;
    }

    void bloco(const char* nome, const char* formato)
    {
        for (int i = 1; i <= 4; ++i) {
            const int k = coluna(i);
            const QString campo = k ? QString::fromLatin1(nome) + QString::number(k) : QString();
            poe(k ? numero(le(campo), formato) : Zero, campo);
        }
    }

    void grade()
    {
        static const char* const tipos[] = {"tsRESARMN", "tsRESARMNB", "tsRESARMFI", "tsRESARMESP", "tsRESARMCOMP"};
        const QString separador = Util::SimboloDecimal();
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 3; ++j) {
                const int p = posicao(i, j);
                for (const char* tipo : tipos) {
                    const QString nome = QString::fromLatin1(tipo) + QString::number(i) + QString::number(p);
                    poe(p ? Util::TrocaTexto(QStringLiteral("."), separador, le(nome), false, true) : Zero,
                        p ? nome : QString());
                }
            }
    }

    const QString codigo;
    const LeitorCampo& campo;
    const int lances;
    const bool adjacentes;
};

} // namespace

Linhas Monta(const QString& codigo, int opcaoDegraus, const LeitorCampo& campo)
{
    Montagem m(codigo, campo);
    const QString degraus = QString::number(opcaoDegraus);
    // A field's number at the format, with the field's name beside it.
    const auto numeroDe = [&m](const char* nome, const char* formato) {
        const QString campo = QString::fromLatin1(nome);
        m.poe(numero(m.le(campo), formato), campo);
    };
    const auto textoDe = [&m](const char* nome) {
        const QString campo = QString::fromLatin1(nome);
        m.poe(m.le(campo), campo);
    };
    m.poe(codigo);
    numeroDe("tsGEOLX", "0.00");
    numeroDe("tsGEOH", "0");
    if (m.adjacentes)
        numeroDe("tsGEOSL", "0.00");
    else
        m.poe(degraus);
    m.poe(QString::number(m.lances));
    m.bloco("tsGEOCALLH", "0.00");
    m.bloco("tsGEOCALLV", "0.00");
    m.bloco("tsGEOCALHM", "0.00");
    m.bloco("tsGEOCALE", "0.00");
    m.bloco("tsGEOCALS", "0.00");
    m.bloco("tsGEOCALN", "0");
    m.poe(degraus);
    m.bloco("tsGEOCALALFA", "0.00");
    numeroDe("tsCFGCONCFCK", "0");
    textoDe("tsCFGTIPOACO");
    textoDe("tsCFGBITOUNID");
    numeroDe("tsCFGCOBMIN", "0.0");
    numeroDe("tsCFGBASVIGDES", "0");
    m.grade();
    if (!m.r.campoAusente.isEmpty()) {
        m.r.linhas.clear();
        m.r.campos.clear();
    }
    return m.r;
}

} // namespace ArquivoDetalhamento
