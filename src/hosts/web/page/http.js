// One HTTP request. The game looks at it once a frame, until it has a response.
export class Transfer {
  response = null;
  #controller = new AbortController();

  // A form, if there is one, makes the request a POST.
  constructor(url, form, timeoutSeconds) {
    const timer = setTimeout(() => this.#controller.abort(new Error('the request timed out')), timeoutSeconds * 1000);
    this.#send(url, form)
        .catch((error) => ({error: error.message, status: 0, body: ''}))
        .then((response) => {
          clearTimeout(timer);
          this.response = response;
        });
  }

  cancel() {
    this.#controller.abort();
  }

  async #send(url, form) {
    if (!['http:', 'https:'].includes(new URL(url).protocol)) throw new Error('unsupported protocol');
    const post = {method: 'POST', body: form, headers: {'Content-Type': 'application/x-www-form-urlencoded'}};
    const answer = await fetch(url, {signal: this.#controller.signal, ...(form === null ? {} : post)});
    return {error: '', status: answer.status, body: await answer.arrayBuffer()};
  }
}
