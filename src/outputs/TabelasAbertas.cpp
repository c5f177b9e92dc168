#include "outputs/TabelasAbertas.h"

#include "arquivos/Descritor.h"

#include <cstdio>
#include <optional>
#include <utility>

namespace {

thread_local TabelasAbertas* atuais = nullptr;

// A table as shapelib holds it open: the descriptor and where it reads or writes next.
struct Aberta {
    const Descritor* arquivo;
    bool gravavel;
    off_t posicao = 0;
};

Aberta* aberta(SAFile f)
{
    return reinterpret_cast<Aberta*>(f);
}

} // namespace

struct ChamadasDasTabelas {
    // Only a name given, in a mode its descriptor allows; "w" starts it empty.
    static SAFile abre(const char* nome, const char* modo)
    {
        if (!atuais)
            return nullptr;
        const auto t = atuais->tabelas.find(QByteArray(nome));
        if (t == atuais->tabelas.end())
            return nullptr;
        const QByteArray m(modo);
        const bool escreve = m.contains('w') || m.contains('+') || m.contains('a');
        if (escreve && !t->second.gravavel)
            return nullptr;
        if (m.contains('w') && !t->second.arquivo->Trunca(0))
            return nullptr;
        return reinterpret_cast<SAFile>(new Aberta {t->second.arquivo, escreve});
    }

    static SAOffset le(void* p, SAOffset tamanho, SAOffset quantos, SAFile f)
    {
        return transfere(p, tamanho, quantos, aberta(f), false);
    }

    static SAOffset escreve(void* p, SAOffset tamanho, SAOffset quantos, SAFile f)
    {
        if (!aberta(f)->gravavel)
            return 0;
        return transfere(p, tamanho, quantos, aberta(f), true);
    }

    // Whole items only, as the standard calls count them.
    static SAOffset transfere(void* p, SAOffset tamanho, SAOffset quantos, Aberta* a, bool grava)
    {
        if (tamanho == 0 || quantos == 0)
            return 0;
        const size_t total = size_t(tamanho * quantos);
        const size_t feito = grava ? a->arquivo->Escreve(p, total, a->posicao) : a->arquivo->Le(p, total, a->posicao);
        a->posicao += off_t(feito);
        return feito / tamanho;
    }

    static SAOffset procura(SAFile f, SAOffset deslocamento, int deOnde)
    {
        Aberta* a = aberta(f);
        const std::optional<off_t> tamanho = deOnde == SEEK_END ? a->arquivo->Tamanho() : std::nullopt;
        if (deOnde == SEEK_SET)
            a->posicao = off_t(deslocamento);
        else if (deOnde == SEEK_CUR)
            a->posicao += off_t(deslocamento);
        else if (tamanho)
            a->posicao = *tamanho + off_t(deslocamento);
        else
            return SAOffset(-1);
        return 0;
    }

    static SAOffset onde(SAFile f) { return SAOffset(aberta(f)->posicao); }
    static int descarrega(SAFile) { return 0; }

    static int fecha(SAFile f)
    {
        delete aberta(f);
        return 0;
    }

    // Nothing is ever made by a name beside a table (shapelib removes the code-page file it would have made).
    static int remove(const char*) { return 0; }
};

TabelasAbertas::TabelasAbertas()
    : anterior(std::exchange(atuais, this))
{
    SASetupDefaultHooks(&ganchos);
    ganchos.FOpen = ChamadasDasTabelas::abre;
    ganchos.FRead = ChamadasDasTabelas::le;
    ganchos.FWrite = ChamadasDasTabelas::escreve;
    ganchos.FSeek = ChamadasDasTabelas::procura;
    ganchos.FTell = ChamadasDasTabelas::onde;
    ganchos.FFlush = ChamadasDasTabelas::descarrega;
    ganchos.FClose = ChamadasDasTabelas::fecha;
    ganchos.Remove = ChamadasDasTabelas::remove;
}

TabelasAbertas::~TabelasAbertas()
{
    atuais = anterior;
}

QByteArray TabelasAbertas::Nome(const Descritor& arquivo, bool gravavel)
{
    const QByteArray nome = "tabela" + QByteArray::number(tabelas.size()) + ".dbf";
    tabelas[nome] = {&arquivo, gravavel};
    return nome;
}
