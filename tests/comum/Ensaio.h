#pragma once
#include "arquivos/ChamadasDoSistema.h"

#include <QByteArray>
#include <QString>

#include <ctime>
#include <functional>
#include <sys/stat.h>
#include <utility>

// The module's seam, answered by the functions a test gives it: each one given runs in place of the system's call, or
// at its moment; one not given (or given empty) leaves the system's call, or passes. In the way while the object lives.
class EnsaioDeFuncoes : public ChamadasDoSistema::Ensaio {
public:
    using Passo = std::function<void(const QString&)>;

    // fsync and fdatasync alike.
    void AoSincronizar(std::function<int(int)> f) { sincroniza = std::move(f); }
    void AoRenomear(std::function<int(int, const char*, int, const char*, unsigned)> f) { renomeia = std::move(f); }
    void AoLigar(std::function<int(int, const char*, int, const char*)> f) { liga = std::move(f); }
    void AoAcessar(std::function<int(int, const char*, int, int)> f) { acessa = std::move(f); }
    void AoAbrirSemNome(std::function<int(int)> f) { abreSemNome = std::move(f); }
    void AoNomear(std::function<int(int, int, const char*)> f) { nomeia = std::move(f); }
    void AoSortear(std::function<QByteArray(int)> f) { sorteia = std::move(f); }
    // What the system says of a file open (fstat): a test gives it the times a file system of coarse times would.
    void AoDescrever(std::function<int(int, struct stat&)> f) { descreve = std::move(f); }
    // As a file system of coarse times has every regular file changed within one tick of its clock: with these times
    // (seconds since the epoch), whatever is written into it.
    void ComTempos(time_t modificado, time_t alterado)
    {
        AoDescrever([=](int fd, struct stat& st) {
            const int r = fstat(fd, &st);
            if (r == 0 && S_ISREG(st.st_mode)) {
                st.st_mtim = {modificado, 0};
                st.st_ctim = {alterado, 0};
            }
            return r;
        });
    }
    // At each folder the walk reaches, with its path.
    void NaPasta(Passo f) { naPasta = std::move(f); }
    // Once each look at a name is done, with the path looked at.
    void AoOlhar(Passo f) { olhado = std::move(f); }
    void AoColocar(std::function<void()> f) { aoColocar = std::move(f); }
    void AoEscolher(std::function<void()> f) { escolhido = std::move(f); }
    // As the engine is about to open a database, with the name it was given.
    void AoAbrir(Passo f) { aoAbrir = std::move(f); }
    // At each moment of Open's copy.
    void NaCopia(std::function<void(ChamadasDoSistema::Momento)> f) { naCopia = std::move(f); }

    int Sincroniza(int fd, bool pasta) override { return sincroniza ? sincroniza(fd) : Ensaio::Sincroniza(fd, pasta); }
    int Descreve(int fd, struct stat& st) override { return descreve ? descreve(fd, st) : Ensaio::Descreve(fd, st); }
    int Renomeia(int pasta, const char* nome, int paraPasta, const char* novo, unsigned flags) override
    {
        return renomeia ? renomeia(pasta, nome, paraPasta, novo, flags)
                        : Ensaio::Renomeia(pasta, nome, paraPasta, novo, flags);
    }
    int Liga(int pasta, const char* nome, int paraPasta, const char* novo) override
    {
        return liga ? liga(pasta, nome, paraPasta, novo) : Ensaio::Liga(pasta, nome, paraPasta, novo);
    }
    int AbreSemNome(int pasta) override { return abreSemNome ? abreSemNome(pasta) : Ensaio::AbreSemNome(pasta); }
    int Nomeia(int fd, int pasta, const char* nome) override
    {
        return nomeia ? nomeia(fd, pasta, nome) : Ensaio::Nomeia(fd, pasta, nome);
    }
    QByteArray Sorteia(int quantos) override { return sorteia ? sorteia(quantos) : Ensaio::Sorteia(quantos); }
    int Acessa(int fd, const char* nome, int modo, int flags) override
    {
        return acessa ? acessa(fd, nome, modo, flags) : Ensaio::Acessa(fd, nome, modo, flags);
    }
    void Passa(ChamadasDoSistema::Momento momento, const QString& caminho) override
    {
        using M = ChamadasDoSistema::Momento;
        // Copies, since a step may take itself away.
        if (momento == M::LogVigiado || momento == M::Travada || momento == M::ArquivoLido) {
            if (const std::function<void(M)> p = naCopia)
                p(momento);
        } else if (momento == M::AoColocar || momento == M::Escolhido) {
            if (const std::function<void()> p = momento == M::AoColocar ? aoColocar : escolhido)
                p();
        } else if (const Passo p = momento == M::NaPasta ? naPasta : momento == M::Olhado ? olhado : aoAbrir)
            p(caminho);
    }

private:
    std::function<int(int)> sincroniza;
    std::function<int(int, struct stat&)> descreve;
    std::function<int(int, const char*, int, const char*, unsigned)> renomeia;
    std::function<int(int, const char*, int, const char*)> liga;
    std::function<int(int, const char*, int, int)> acessa;
    std::function<int(int)> abreSemNome;
    std::function<int(int, int, const char*)> nomeia;
    std::function<QByteArray(int)> sorteia;
    Passo naPasta, olhado, aoAbrir;
    std::function<void()> aoColocar, escolhido;
    std::function<void(ChamadasDoSistema::Momento)> naCopia;
};
