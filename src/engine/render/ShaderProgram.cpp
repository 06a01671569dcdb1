/*
 * Compiles two sources, links them and owns the resulting program. Errors are logged rather than
 * thrown, so construction finishes either way. A GL context must be current from construction to
 * destruction.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>
#include <string>

namespace engine {

namespace {
// Returns the shader even when compiling fails; the caller deletes it.
GLuint Compile(GLenum kind, std::string_view source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    // The length is passed because a string_view need not end in a zero.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log(1024, '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Error("Shader does not compile: {}", log.c_str());
    }
    return shader;
}
} // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource)
{
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    m_program = glCreateProgram();
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    glLinkProgram(m_program);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        // Longer logs are cut to this size; c_str() then stops at the terminating zero.
        std::string log(1024, '\0');
        glGetProgramInfoLog(m_program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Error("Shader program does not link: {}", log.c_str());
    }
}

ShaderProgram::~ShaderProgram()
{
    glDeleteProgram(m_program);
}

void ShaderProgram::Use() const
{
    glUseProgram(m_program);
}

// Gives -1 for a name that is not an active uniform, and GL ignores values set at -1. The program
// must be in use when a value is set.
int ShaderProgram::Uniform(const char* name) const
{
    return glGetUniformLocation(m_program, name);
}

} // namespace engine
