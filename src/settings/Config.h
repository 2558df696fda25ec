#pragma once
// The scrambling switch of the request client; always on.

class Config {
public:
    static inline bool encrypto = true;
};
