// The saved files, in the browser's local storage. Nothing here throws: a failure comes back as `error`.

const KEY_PREFIX = 'halcyra/';

function attempt(deed, name, action) {
  try {
    return {value: action()};
  } catch (error) {
    return {error: `cannot ${deed} ${name}: ${error.message}`};
  }
}

export class SavedFiles {
  #waiting = new Map();
  #outcomes = new Map();

  // The value is null if there is no such file.
  read(name) {
    this.flush();
    return attempt('read', name, () => localStorage.getItem(KEY_PREFIX + name));
  }

  replace(name, content) {
    if (this.#waiting.size === 0) setTimeout(() => this.flush());
    this.#waiting.set(name, content);
  }

  // An empty text for a write that went well, and nothing if none has finished since.
  takeOutcome(name) {
    const outcome = this.#outcomes.get(name);
    this.#outcomes.delete(name);
    return outcome;
  }

  setAside(name) {
    this.flush();
    return attempt('set aside', name, () => {
      const key = KEY_PREFIX + name;
      let aside = `${key}.damaged`;
      for (let number = 1; localStorage.getItem(aside) !== null; ++number) aside = `${key}.damaged.${number}`;
      localStorage.setItem(aside, localStorage.getItem(key));
      localStorage.removeItem(key);
      return aside;
    });
  }

  flush() {
    for (const [name, content] of this.#waiting) {
      const {error} = attempt('write', name, () => localStorage.setItem(KEY_PREFIX + name, content));
      this.#outcomes.set(name, error ?? '');
    }
    this.#waiting.clear();
  }
}
