// SDL's audio code calls these runtime functions, which emscripten's own SDL
// port would ask for; a self-built SDL must name them itself.
mergeInto(LibraryManager.library, {
  glimmora_sdl_audio_needs__deps: ["$autoResumeAudioContext", "$dynCall"],
  glimmora_sdl_audio_needs: function () {},
});
