// JavaScript library functions the browser build links in (--js-library).
mergeInto(LibraryManager.library, {
  // SDL's audio calls these from its inline JavaScript, where the linker cannot see them; this
  // function depends on them, so they are kept.
  succubus_keep_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  succubus_keep_sdl_helpers: function() {},
});
