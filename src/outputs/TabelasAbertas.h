#pragma once
#include <QByteArray>

#include <map>
#include <shapefil.h>

class Descritor;

// shapelib reaching its tables only through files the program opened itself: the name it is given is a key to a
// descriptor, never a path it opens, so no link or name changed meanwhile leads it to another file.
class TabelasAbertas {
public:
    // The tables of this thread's shapelib calls while the object lives.
    TabelasAbertas();
    ~TabelasAbertas();
    TabelasAbertas(const TabelasAbertas&) = delete;
    TabelasAbertas& operator=(const TabelasAbertas&) = delete;

    // The name ("….dbf") to give shapelib for the file open at the descriptor, which the object does not close; written
    // into only when told so.
    QByteArray Nome(const Descritor& arquivo, bool gravavel);
    // The file calls to give shapelib with these names.
    SAHooks* Ganchos() { return &ganchos; }

private:
    struct Tabela {
        const Descritor* arquivo;
        bool gravavel;
    };
    friend struct ChamadasDasTabelas;

    std::map<QByteArray, Tabela> tabelas;
    SAHooks ganchos {};
    TabelasAbertas* anterior;
};
