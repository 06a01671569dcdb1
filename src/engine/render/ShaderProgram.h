#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// A linked GL program; compile and link errors go to the log.
class ShaderProgram
{
public:
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    int Uniform(const char* name) const;

private:
    std::uint32_t m_program = 0;
};

} // namespace engine
