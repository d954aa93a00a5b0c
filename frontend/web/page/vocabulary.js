// The window's vocabulary, as the program gives it at start (page_vocabulary.h): the menu tree,
// the keys, the toolbar's pictures, the look of the strip and of the review panel, the codes of a
// help page's opening and the events the page posts. The page keeps none of these numbers itself.
export const vocabulary = {
  menus: [], keys: [], pictures: [], stripBackdrop: [0, 0, 0], marks: [], strip: null,
  review: null, documents: null, events: null, columns: 0, rows: 0,
};

export function setVocabulary(given) {
  Object.assign(vocabulary, given);
}

// The commands that never reach the program, with their menu items: placed in the first menu,
// before its last item.
export const PAGE_ITEMS = [{ label: "Copy Link", command: "copy-link", kind: "plain" }];

export const rgb = ([r, g, b]) => `rgb(${r}, ${g}, ${b})`;
