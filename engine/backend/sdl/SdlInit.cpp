// Placeholder so that the SDL backend library is never empty while it is being written.
namespace eng::sdl {}
