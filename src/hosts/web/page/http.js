// One HTTP request. The game looks at it once a frame, until it has a response.
export class Transfer {
  response = null;
  #controller = new AbortController();

  // A form, if there is one, makes the request a POST. A body larger than `mostBytes` makes the response an error.
  constructor(url, form, timeoutSeconds, mostBytes) {
    const timer = setTimeout(() => this.#controller.abort(new Error('the request timed out')), timeoutSeconds * 1000);
    this.#send(url, form, mostBytes)
        .catch((error) => ({error: error.message, status: 0, body: ''}))
        .then((response) => {
          clearTimeout(timer);
          this.response = response;
        });
  }

  cancel() {
    this.#controller.abort();
  }

  async #send(url, form, mostBytes) {
    if (!['http:', 'https:'].includes(new URL(url).protocol)) throw new Error('unsupported protocol');
    const post = {method: 'POST', body: form, headers: {'Content-Type': 'application/x-www-form-urlencoded'}};
    const answer = await fetch(url, {signal: this.#controller.signal, ...(form === null ? {} : post)});
    return {error: '', status: answer.status, body: await this.#read(answer, mostBytes)};
  }

  // Stops as soon as the body is known to be too large, so that it never takes more memory than that.
  async #read(answer, mostBytes) {
    const tooLarge = () => new Error(`the answer is larger than ${mostBytes / 2 ** 20} MiB`);
    if (Number(answer.headers.get('Content-Length')) > mostBytes) throw tooLarge();
    if (!answer.body) return new ArrayBuffer(0);
    const reader = answer.body.getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      size += value.byteLength;
      if (size > mostBytes) {
        this.#controller.abort();
        throw tooLarge();
      }
      chunks.push(value);
    }
    const body = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      body.set(chunk, at);
      at += chunk.byteLength;
    }
    return body.buffer;
  }
}
